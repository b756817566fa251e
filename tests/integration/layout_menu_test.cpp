// The Layout menu headless: its mark follows the layout in play however it became current, and a
// layout chosen after a specific game deals that game's number on it.
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "core/board.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

// SetUp writes two playable layouts and one with an unknown header version before Start, so all
// three are listed in the Layout menu; the program starts with no game.
class LayoutMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto layouts = app_.program_folder() / "Layouts";
    WriteFourFreeTilesLayout(layouts / "Traditional.lay", "Traditional");
    WriteFourFreeTilesLayout(layouts / "Castle.lay", "Castle");
    std::ofstream(layouts / "Broken.lay", std::ios::binary) << "Mizuto 9.0\r\nBroken\r\n";
    app_.Start();
    ASSERT_EQ(form().game_mode(), GameMode::kNoGame);
  }
  app::TMz& form() { return app_.form(); }
  ui::MenuModel& menus() { return form().bars().menus(); }
  // The Hall of Fame's table list is indexed one lower than the position Find returns, hence the
  // minus one where it is used.
  int Position(const std::string& name) { return form().layouts().Find(name); }

  // As a click on the entry does: the radio mark moves, then the command runs.
  void ChooseLayout(const std::string& name) {
    for (ui::MenuItem* item : menus().ContentItems(ui::ContentMenu::kLayout)) {
      if (item->caption != name) continue;
      menus().Click(*item);
      form().RunCommand(item->command, item);
      return;
    }
    ADD_FAILURE() << "no Layout entry " << name;
  }
  std::vector<std::string> CheckedLayouts() {
    std::vector<std::string> checked;
    for (ui::MenuItem* item : menus().ContentItems(ui::ContentMenu::kLayout)) {
      if (menus().Checked(*item)) checked.push_back(item->caption);
    }
    return checked;
  }
  // Index 0 is copied along with tiles 1 to kMaxTiles, so comparing two copies compares the whole
  // positions array.
  std::array<core::Position, core::kMaxTiles + 1> Positions() {
    std::array<core::Position, core::kMaxTiles + 1> copy{};
    for (int t = 0; t <= core::kMaxTiles; ++t) copy[t] = form().solitaire().board.positions[t];
    return copy;
  }

  HeadlessApp app_;
};

// The cases run one after another on the same program, so each one starts from the layout the
// previous case left in play.
TEST_F(LayoutMenuTest, TheMarkFollowsTheLayoutInPlayHoweverItBecameCurrent) {
  const struct {
    const char* how;
    std::function<void()> act;
    std::string expected;  // empty: whatever the draw chose, away from Traditional
  } cases[] = {
      {"the Layout menu", [this] { ChooseLayout("Castle"); }, "Castle"},
      {"Launch in the Hall of Fame window",
       [this] {
         app_.dialogs().on_hall_form = [this](ui::THallForm& window) {
           window.tables().SetItemIndex(Position("mound16") - 1);
           window.tables().on_change();
           window.hall().LaunchClick();
           return ui::kHallLaunch;
         };
         form().HallOfFameClick();
       },
       "mound16"},
      {"a wrong header falling back", [this] { ChooseLayout("Broken"); }, "Traditional"},
      {"New with Random Layouts",
       [this] {
         form().settings().flags[persist::MenuFlag::kRandomLayouts] = true;
         // With Random Layouts on, New may draw Traditional again, so up to eight deals are tried
         // until another layout comes up; the flag is switched off again afterwards.
         for (int i = 0; i < 8 && form().layout_key() == Position("Traditional"); ++i) {
           form().NewGame();
         }
         form().settings().flags[persist::MenuFlag::kRandomLayouts] = false;
       },
       ""},
  };
  for (const auto& c : cases) {
    c.act();
    ASSERT_EQ(form().game_mode(), GameMode::kSolitaire) << c.how;
    const std::string in_play = form().layouts().Name(form().layout_key());
    if (c.expected.empty()) {
      EXPECT_NE(in_play, "Traditional") << c.how;
    } else {
      EXPECT_EQ(in_play, c.expected) << c.how;
    }
    // Exactly one entry is marked, and it is the layout in play.
    EXPECT_EQ(CheckedLayouts(), std::vector<std::string>{in_play}) << c.how;
  }
}

TEST_F(LayoutMenuTest, ALayoutChosenAfterASpecificGameDealsThatNumberOnIt) {
  // The queued number answers the game number dialog.
  app_.dialogs().game_number = 999999999;
  form().NewSpecificGame1Click();
  ASSERT_EQ(form().game_mode(), GameMode::kSolitaire);

  // The number stays chosen until "Solitaire (Random)" or "New": the same deal on Castle.
  ChooseLayout("Castle");
  EXPECT_EQ(form().status().text(), "Specific Board started. Random Seed #999999999");
  const auto dealt = Positions();
  // Asking for a specific game again with the same number keeps Castle and deals the same
  // positions.
  form().NewSpecificGame1Click();
  EXPECT_EQ(form().layouts().Name(form().layout_key()), "Castle");
  EXPECT_EQ(Positions(), dealt);

  // A random game clears the chosen number, so the next layout choice reports the layout and not a
  // seed.
  form().RandomSolitaireGame1Click();
  ChooseLayout("Traditional");
  EXPECT_EQ(form().status().text(), "Layout \x93Traditional\x94 selected.");
  EXPECT_FALSE(form().specific_game());
}

}  // namespace
}  // namespace mizuto::testing
