// Slider played through the form with the pointer: picking and moving tiles, refused moves, the
// three new tiles, Back once, and a board filled to its end, into the Hall of Fame.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "app/layout_keys.h"
#include "games/slider/slider_game.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;
using games::slider::Cell;

class SliderPlayTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    app_.Start();
    form().settings().flags[persist::MenuFlag::kEnableHall] = true;
    form().settings().difficulty["DifficultySlider"] = GetParam();
    ASSERT_TRUE(form().RunCommand("Slider1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kSlider);
  }
  app::TMz& form() { return app_.form(); }
  // Casts the form's current game to the Slider type without a check, so it is only meaningful
  // while the game mode is the Slider, which SetUp asserts.
  const games::Slider& slider() { return static_cast<const games::Slider&>(form().game()); }
  const games::slider::Board& board() { return slider().board(); }

  // Advances the fake clock 50 ms, then clicks the screen point that the board view computes as
  // the centre of cell (a, b) under the game's grid look; the assertion stops the test when that
  // cell has no centre.
  void ClickCell(Cell cell) {
    app_.AdvanceMs(50);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(
        form().board_view().CellCentre(*form().game().grid_look(), {cell.a, cell.b}, &x, &y));
    app_.Click(x, y);
  }
  // A tile and an empty cell it can reach.
  std::optional<std::pair<Cell, Cell>> FindMove() {
    // Scans tiles from (1,1) row by row and, for each tile, empty cells from (9,9) backwards; the
    // first pair that FindPath joins with a non-empty path is returned, and nullopt comes only
    // when no tile can reach any empty cell of the 9 by 9 board, where 0 marks an empty cell.
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        if (board().at({a, b}) == 0) continue;
        for (int ta = 9; ta >= 1; --ta) {
          for (int tb = 9; tb >= 1; --tb) {
            if (board().at({ta, tb}) != 0) continue;
            if (!games::slider::FindPath(board(), {a, b}, {ta, tb}).empty()) {
              return std::pair{Cell{a, b}, Cell{ta, tb}};
            }
          }
        }
      }
    }
    return std::nullopt;
  }

  HeadlessApp app_;
};

TEST_P(SliderPlayTest, ATileMovesThreeNewTilesArriveAndBackGoesOnceBack) {
  EXPECT_EQ(form().status().text(), "Devozidu Slider started.");
  EXPECT_EQ(form().layout_key(), GetParam() == 1 ? app::kSliderEasy : app::kSliderHard);
  EXPECT_EQ(games::slider::Occupied(board()), 5);
  EXPECT_FALSE(form().EnabledCommands().back) << "nothing to take back yet";
  const games::slider::Board dealt = board();

  // An empty cell without a selection is refused.
  Cell empty{};
  // The outer loop's condition ends the search once the inner loop has set `empty.a`, so `empty`
  // is the first empty cell in row order.
  for (int a = 1; a <= 9 && empty.a == 0; ++a) {
    for (int b = 1; b <= 9; ++b) {
      if (board().at({a, b}) == 0) {
        empty = {a, b};
        break;
      }
    }
  }
  // With no tile selected, clicking an empty cell must leave the board exactly as dealt.
  ClickCell(empty);
  EXPECT_EQ(board(), dealt);

  const auto move = FindMove();
  ASSERT_TRUE(move);
  // The tile's kind is read before the move so the tile can be checked to arrive unchanged at the
  // target cell.
  const std::uint8_t kind = board().at(move->first);
  ClickCell(move->first);
  EXPECT_EQ(slider().selected(), move->first);
  ClickCell(move->second);
  EXPECT_EQ(slider().selected(), Cell{});
  EXPECT_EQ(board().at(move->first), 0);
  // Five tiles cannot make a line: the moved tile stands and three new ones arrive.
  EXPECT_EQ(board().at(move->second), kind);
  // Five dealt tiles plus the three that arrive: 5 + 3 = 8.
  EXPECT_EQ(games::slider::Occupied(board()), 8);
  EXPECT_TRUE(form().EnabledCommands().back);
  ASSERT_TRUE(form().RunCommand("BackClick"));
  EXPECT_EQ(board(), dealt);
  // A single Back restores the dealt board and disables Back again, so only one step can be taken
  // back.
  EXPECT_FALSE(form().EnabledCommands().back);
  ASSERT_TRUE(form().RunCommand("BackClick"));
  EXPECT_EQ(board(), dealt) << "a second Back does nothing";
}

TEST_P(SliderPlayTest, AMoveMadeWithThePointerEnablesBackOnTheToolbar) {
  ASSERT_FALSE(form().bars().toolbar().Enabled(ui::ToolButton::kBack));
  const auto move = FindMove();
  ASSERT_TRUE(move);
  ClickCell(move->first);
  ClickCell(move->second);
  EXPECT_TRUE(form().bars().toolbar().Enabled(ui::ToolButton::kBack));
  EXPECT_TRUE(form().bars().menus().Item("Back1").enabled) << "the popup's entry as well";
}

TEST_P(SliderPlayTest, BackAfterTheSecondMoveShowsTheNextTilesShownBeforeIt) {
  for (int move_number = 1; move_number <= 2; ++move_number) {
    SCOPED_TRACE(move_number);
    const auto move = FindMove();
    ASSERT_TRUE(move);
    // The preview of the next three tiles and the board are saved before each move; after the
    // second move Back must restore both, so the preview changes with each move and is part of
    // what Back restores.
    const std::array<std::uint8_t, 3> next_before = slider().next_tiles();
    const games::slider::Board board_before = board();
    const int occupied = games::slider::Occupied(board());
    ClickCell(move->first);
    ClickCell(move->second);
    // The test relies on each move bringing three tiles; a move that completed a line would change
    // the count differently and stop the test here.
    ASSERT_EQ(games::slider::Occupied(board()), occupied + 3) << "a move that brings tiles";
    if (move_number == 2) {
      ASSERT_TRUE(form().RunCommand("BackClick"));
      EXPECT_EQ(board(), board_before);
      EXPECT_EQ(slider().next_tiles(), next_before);
    }
  }
}

TEST_P(SliderPlayTest, TheBoardFillsUpAndTheScoreEndsTheGame) {
  int moves = 0;
  // Moves are played until the game leaves Slider mode; the cap of 400 moves stops a game that
  // never ends.
  while (form().game_mode() == GameMode::kSlider) {
    const auto move = FindMove();
    ASSERT_TRUE(move) << "a board with an empty cell has a move";
    ClickCell(move->first);
    ClickCell(move->second);
    ASSERT_LT(++moves, 400);
  }
  // The game is over only when all 81 cells of the 9 by 9 board hold tiles.
  EXPECT_EQ(games::slider::Occupied(board()), 81);
  ASSERT_FALSE(app_.dialogs().game_over_texts.empty());
  EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kScore);
  const int score = slider().score();
  EXPECT_EQ(app_.dialogs().game_over_texts.back(), "Your final score is " + std::to_string(score));
  // The Hall of Fame table is chosen by difficulty: parameter 1 uses the easy layout key and 3 the
  // hard one.
  const int key = GetParam() == 1 ? app::kSliderEasy : app::kSliderHard;
  // A positive score enters the top row of the table, with the score stored in its Time field; a
  // score of zero leaves that row empty.
  if (score > 0) {
    EXPECT_EQ(app_.dialogs().hall_lines.back(), "And you enter the Hall of Fame !");
    EXPECT_EQ(form().hall().Table(key)[0].Time, score);
  } else {
    EXPECT_TRUE(form().hall().Table(key)[0].Empty()) << "no points, no entry";
  }
}

// Runs every test with difficulty 1 and 3 and names the instances Easy and Hard.
INSTANTIATE_TEST_SUITE_P(Difficulties, SliderPlayTest, ::testing::Values(1, 3),
                         [](const auto& info) { return info.param == 1 ? "Easy" : "Hard"; });

}  // namespace
}  // namespace mizuto::testing
