// Clicks played through the form with the pointer: groups taken, lone tiles refused, Back and
// Restart, and the end of the game by its question, into the Hall of Fame.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/layout_keys.h"
#include "games/clicks/clicks_game.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

// The Hall of Fame is enabled and Clicks difficulty is set to 1 before the game starts, and the
// tests below expect that to be the easy Clicks layout.
class ClicksPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    form().settings().flags[persist::MenuFlag::kEnableHall] = true;
    form().settings().difficulty["DifficultyClicks"] = 1;
    ASSERT_TRUE(form().RunCommand("Clicks1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kClicks);
  }
  app::TMz& form() { return app_.form(); }
  // The cast holds only while the game in play is Clicks, which SetUp asserts.
  const games::Clicks& clicks() { return static_cast<const games::Clicks&>(form().game()); }

  // The first cell, column by column, whose group can be taken, or a lone tile.
  std::optional<games::GridCell> FindCell(bool removable) {
    const games::clicks::Wall& wall = clicks().wall();
    for (int c = 1; c <= games::clicks::kColumns; ++c) {
      for (int r = 1; r <= games::clicks::kRows; ++r) {
        // A nonzero cell holds a tile, and only tiles whose Removable result matches the request
        // are taken.
        if (wall.at(c, r) != 0 && games::clicks::Removable(wall, c, r) == removable) {
          return games::GridCell{c, r};
        }
      }
    }
    return std::nullopt;
  }
  // Clicks the cell where the board view draws it; a frame first brings the geometry.
  void ClickCell(games::GridCell cell) {
    app_.AdvanceMs(50);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().CellCentre(*form().game().grid_look(), cell, &x, &y));
    app_.Click(x, y);
  }

  HeadlessApp app_;
};

// Cool Mouse is on by default here, so a pointer resting on a removable tile shows the hand.
TEST_F(ClicksPlayTest, CoolMouseShowsTheHandOverATile) {
  ASSERT_TRUE(form().settings().flags[persist::MenuFlag::kCoolMouse]);
  const auto cell = FindCell(true);
  ASSERT_TRUE(cell);
  app_.AdvanceMs(50);
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form().board_view().CellCentre(*form().game().grid_look(), *cell, &x, &y));
  app_.MoveTo(x, y);
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kHand);
  form().settings().flags[persist::MenuFlag::kCoolMouse] = false;
  // The pointer moves by one pixel so the shape is worked out again with the flag now off.
  app_.MoveTo(x + 1, y);
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kArrow);
}

TEST_F(ClicksPlayTest, AGroupLeavesALoneTileStaysAndBackAndRestartUndo) {
  EXPECT_EQ(form().status().text(), "Devozidu Clicks started.");
  EXPECT_EQ(form().layout_key(), app::kClicksEasy);
  // The easy Clicks game deals 216 tiles.
  EXPECT_EQ(form().table().board.tiles_left, 216);
  const ui::CommandStates enabled = form().EnabledCommands();
  // Back and Restart are enabled in Clicks, while Hint and Shuffle are not.
  EXPECT_TRUE(enabled.back && enabled.restart);
  EXPECT_FALSE(enabled.hint || enabled.shuffle);
  const games::clicks::Wall dealt = clicks().wall();

  const auto group = FindCell(true);
  ASSERT_TRUE(group);
  ClickCell(*group);
  EXPECT_LT(form().table().board.tiles_left, 216);
  EXPECT_EQ(clicks().moves_made(), 1);
  EXPECT_NE(clicks().wall(), dealt);
  // The tiles above have fallen: no tile stands over an empty cell.
  for (int c = 1; c <= games::clicks::kColumns; ++c) {
    for (int r = 1; r < games::clicks::kRows; ++r) {
      if (clicks().wall().at(c, r) != 0) {
        EXPECT_NE(clicks().wall().at(c, r + 1), 0) << c << "," << r;
      }
    }
  }
  // The wall after the first group is kept so Back can be checked to undo only the second group,
  // the refused lone click counting as no move.
  const games::clicks::Wall after_one = clicks().wall();
  const auto second = FindCell(true);
  ASSERT_TRUE(second);
  ClickCell(*second);
  if (const auto lone = FindCell(false)) {
    const games::clicks::Wall before = clicks().wall();
    ClickCell(*lone);
    EXPECT_EQ(clicks().wall(), before) << "a lone tile is refused";
  }
  ASSERT_TRUE(form().RunCommand("BackClick"));
  EXPECT_EQ(clicks().wall(), after_one);
  ASSERT_TRUE(form().RunCommand("RestartClick"));
  EXPECT_EQ(clicks().wall(), dealt);
  EXPECT_EQ(form().table().board.tiles_left, 216);
  EXPECT_EQ(form().status().text(), "Game restarted.");
}

TEST_F(ClicksPlayTest, NoMoreMovesAsksAndNoGoesBackWhileYesEndsTheGameWithItsScore) {
  int moves = 0;
  int questions = 0;
  for (;;) {
    if (const auto cell = FindCell(true)) {
      ClickCell(*cell);
      // The move count bounds the loop at 200 in case a group never empties.
      ASSERT_LT(++moves, 200);
      continue;
    }
    // The clock's tick asks; the first time No takes the last move back.
    ++questions;
    // Answers are queued before the clock ticks: No the first time, Yes afterwards.
    app_.dialogs().answers.push_back(questions == 1 ? app::MessageAnswer::kNo
                                                    : app::MessageAnswer::kYes);
    const int tiles = form().table().board.tiles_left;
    // 100 ms of time lets the clock tick and ask its question.
    app_.AdvanceMs(100);
    if (questions == 1) {
      ASSERT_EQ(form().game_mode(), GameMode::kClicks);
      EXPECT_GT(form().table().board.tiles_left, tiles);
      EXPECT_TRUE(FindCell(true)) << "the move taken back had a group";
      continue;
    }
    break;
  }
  ASSERT_GE(questions, 2);
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  ASSERT_FALSE(app_.dialogs().game_over_texts.empty());
  const int left = form().table().board.tiles_left;
  // A cleared wall ends as cleared. Otherwise the score shown is the number of tiles left, e.g. 12
  // tiles give "Your final score is 12".
  if (left == 0) {
    EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kCleared);
  } else {
    EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kScore);
    EXPECT_EQ(app_.dialogs().game_over_texts.back(), "Your final score is " + std::to_string(left));
  }
  EXPECT_EQ(app_.dialogs().hall_lines.back(), "And you enter the Hall of Fame !");
  // The Hall of Fame keeps the number of tiles left in the Time field of the easy Clicks table's
  // first row.
  EXPECT_EQ(form().hall().Table(app::kClicksEasy)[0].Time, left);
}

}  // namespace
}  // namespace mizuto::testing
