// Pointer and key routing headless: popup on a still right click, none after a right drag,
// TouchPad-friendly clicks, Backspace as Back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

TEST_F(InputRoutingTest, AnExclusiveWindowTakesEveryPointerAndKey) {
  ClickTile(1);
  ASSERT_EQ(form().solitaire().first_selected, 1);
  app_.PressKey(platform::vk::Function(11));
  ASSERT_TRUE(form().windows().exclusive());

  // The toolbar's New, the menu bar, a right click and F12 behind the window do nothing.
  const ui::Toolbar& toolbar = form().bars().toolbar();
  const ui::Rect tool = toolbar.ButtonRect(ui::ToolButton::kNew);
  app_.MoveTo(toolbar.area().x + tool.x + tool.width / 2, toolbar.area().y + tool.y + 4);
  app_.Click(toolbar.area().x + tool.x + tool.width / 2, toolbar.area().y + tool.y + 4);
  const ui::Rect bar = form().bars().menu_ui().bar().area();
  app_.MoveTo(bar.x + 12, bar.y + bar.height / 2);
  app_.Click(bar.x + 12, bar.y + bar.height / 2);
  EXPECT_FALSE(form().bars().menu_ui().open());
  const ui::Rect board = form().bars().rects().board;
  form().OnPointerDown(Right(board.x + 5, board.y + 5));
  form().OnPointerUp(Right(board.x + 5, board.y + 5));
  EXPECT_FALSE(form().popup_open());
  app_.PressKey(platform::vk::Function(12));
  form().OnTextInput("8");

  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  EXPECT_EQ(form().solitaire().first_selected, 1);
  EXPECT_TRUE(form().windows().exclusive());
}

// The pointer rests on a menu title: each click there opens or closes its menu, as the player
// sees it, without a move of the pointer between the clicks.
TEST_F(InputRoutingTest, ClicksOnAStillMenuTitleOpenAndCloseItInTurn) {
  const ui::MenuController& menus = form().bars().menu_ui();
  const ui::Rect bar = menus.bar().area();
  const PointerEvent click{bar.x + 12, bar.y + bar.height / 2, MouseButton::kLeft, 1, {}};
  app_.MoveTo(click.x, click.y);
  for (const bool open_after : {true, false, true, false, true}) {
    form().OnPointerDown(click);
    form().OnPointerUp(click);
    ASSERT_EQ(menus.open(), open_after);
    EXPECT_EQ(menus.OpenLists().empty(), !open_after);
  }
  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
}

// "Only Possible Moves" narrows the highlight; without the highlight any tile is pointed at.
TEST(InputPointingTest, OnlyPossibleMovesAppliesWithTheHighlightOnly) {
  HeadlessApp app;
  WriteRowOfFourLayout(app.program_folder() / "Layouts" / "Row of Four.lay");
  app.Start();
  app::TMz& form = app.form();
  form.LoadLayoutClick(form.layouts().Find("Row of Four"));
  app.AdvanceMs(50);
  auto& flags = form.settings().flags;
  flags[persist::MenuFlag::kOnlyPossible] = true;
  // The second tile from the left is held on both sides.
  std::vector<int> tiles{1, 2, 3, 4};
  const auto& positions = form.solitaire().board.positions;
  std::sort(tiles.begin(), tiles.end(),
            [&positions](int a, int b) { return positions[a].x < positions[b].x; });
  const int blocked = tiles[1];
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form.board_view().FaceCentre(blocked, &x, &y));
  for (bool highlight : {true, false}) {
    flags[persist::MenuFlag::kHighlight3D] = highlight;
    app.MoveTo(0, 0);
    app.MoveTo(x, y);
    EXPECT_EQ(form.solitaire().current_tile, highlight ? 0 : blocked) << highlight;
  }
}

// The wheel and the camera keys move the board under a still pointer: the pointed tile follows.
TEST_F(InputRoutingTest, TheWheelAndCameraKeysPointAgainAtWhatIsUnderThePointer) {
  app_.AdvanceMs(3000);  // the camera has flown in
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  app_.MoveTo(x, y);
  ASSERT_EQ(form().solitaire().current_tile, 1);
  form().OnWheel(platform::WheelEvent{x, y, -10 * 120, {}});
  EXPECT_NE(form().solitaire().current_tile, 1) << "zoomed away from under the pointer";
  form().OnTextInput("5");  // "Reset 3D Board Position" brings it back
  EXPECT_EQ(form().solitaire().current_tile, 1);
}

TEST_F(InputRoutingTest, ADoubleClickOnTheCaptionMaximises) {
  const ui::Rect caption = form().bars().rects().caption;
  ASSERT_GT(caption.height, 0);
  const int x = caption.x + caption.width / 3;
  const int y = caption.y + caption.height / 2;
  app_.Click(x, y);
  EXPECT_FALSE(app_.host().maximized());
  form().OnPointerDown(PointerEvent{x, y, MouseButton::kLeft, 2, {}});
  form().OnPointerUp(PointerEvent{x, y, MouseButton::kLeft, 2, {}});
  EXPECT_TRUE(app_.host().maximized());
}

}  // namespace
}  // namespace mizuto::testing
