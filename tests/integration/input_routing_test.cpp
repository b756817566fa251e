// Pointer and key routing headless: popup on a still right click, none after a right drag,
// TouchPad-friendly clicks, Backspace as Back.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using platform::MouseButton;
using platform::PointerEvent;

class InputRoutingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
    app_.AdvanceMs(50);  // a frame builds the tile geometry
  }
  app::TMz& form() { return app_.form(); }
  void ClickTile(int tile) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y));
    app_.Click(x, y);
  }
  PointerEvent Right(int x, int y) { return PointerEvent{x, y, MouseButton::kRight, 1, {}}; }

  HeadlessApp app_;
};

TEST_F(InputRoutingTest, ARightClickWithoutMovingOpensThePopupAndARightDragDoesNot) {
  const ui::Rect board = form().bars().rects().board;
  const int x = board.x + board.width / 2;
  const int y = board.y + board.height / 2;

  form().OnPointerDown(Right(x, y));
  form().OnPointerMove(Right(x + 40, y + 10));
  form().OnPointerUp(Right(x + 40, y + 10));
  EXPECT_FALSE(form().popup_open());

  form().OnPointerDown(Right(x, y));
  form().OnPointerUp(Right(x, y));
  EXPECT_TRUE(form().popup_open());
}

TEST_F(InputRoutingTest, TouchPadFriendlyIgnoresASecondClickWithinASecond) {
  form().settings().flags[persist::MenuFlag::kTouchPad] = true;
  ClickTile(1);
  EXPECT_EQ(form().solitaire().first_selected, 1);
  app_.AdvanceMs(500);
  ClickTile(1);  // would deselect, but comes too soon
  EXPECT_EQ(form().solitaire().first_selected, 1);
  app_.AdvanceMs(1000);
  ClickTile(1);
  EXPECT_EQ(form().solitaire().first_selected, 0);
}

TEST_F(InputRoutingTest, BackspaceUndoesTheLastPair) {
  ClickTile(1);
  ClickTile(2);
  ASSERT_EQ(form().solitaire().board.tiles_left, 2);
  app_.PressKey(platform::vk::kBack);
  EXPECT_EQ(form().solitaire().board.tiles_left, 4);
  // A full board has nothing to undo.
  app_.PressKey(platform::vk::kBack);
  EXPECT_EQ(form().solitaire().board.tiles_left, 4);
}

TEST_F(InputRoutingTest, AltEnterSwitchesFullScreenAndNothingElse) {
  platform::Modifiers alt;
  alt.alt = true;
  app_.PressKey(platform::vk::kReturn, alt);
  EXPECT_TRUE(app_.host().full_screen());
  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  app_.PressKey(platform::vk::kReturn, alt);
  EXPECT_FALSE(app_.host().full_screen());
}

TEST_F(InputRoutingTest, TheOwnPointerHidesTheSystemOneAndCoolMouseShowsAHandOverFreeTiles) {
  form().settings().flags[persist::MenuFlag::kTextureAsMouse] = true;
  app_.AdvanceMs(50);
  EXPECT_FALSE(app_.host().system_pointer());
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  app_.MoveTo(x, y);
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kHand);
  app_.MoveTo(2, form().bars().rects().board.y + 2);
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kArrow);
  form().settings().flags[persist::MenuFlag::kTextureAsMouse] = false;
  app_.AdvanceMs(50);
  EXPECT_TRUE(app_.host().system_pointer());
}

}  // namespace
}  // namespace mizuto::testing
