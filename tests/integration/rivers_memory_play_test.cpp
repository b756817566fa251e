// Rivers and Memory played to their end through the form, with the pointer, in each difficulty.
#include <gtest/gtest.h>

#include <string>

#include "app/layout_keys.h"
#include "core/clock_format.h"
#include "games/rivers/rivers_moves.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

class OtherGamesPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    form().settings().flags[persist::MenuFlag::kEnableHall] = true;
  }
  app::TMz& form() { return app_.form(); }

  // Clicks the tile where the board view draws it; a frame first rebuilds the tile geometry.
  void ClickTile(int tile) {
    app_.AdvanceMs(50);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y)) << tile;
    app_.Click(x, y);
  }

  HeadlessApp app_;
};

TEST_F(OtherGamesPlayTest, RiversIsPlayedToItsEndAndEntersItsHallOfFameTable) {
  const struct {
    int difficulty;
    int key;
    int tiles;
  } cases[] = {{1, app::kRiversEasy, 84}, {3, app::kRiversHard, 144}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    form().settings().difficulty["DifficultyRivers"] = c.difficulty;
    ASSERT_TRUE(form().RunCommand("Rivers1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kRivers);
    EXPECT_EQ(form().layout_key(), c.key);
    EXPECT_EQ(form().status().text(), "Devozidu Rivers started.");
    EXPECT_EQ(form().game_type(),
              std::string("- ") + (c.key == app::kRiversEasy ? "Rivers (Easy)" : "Rivers (Hard)"));
    EXPECT_EQ(form().table().board.tile_count, c.tiles);
    app_.AdvanceMs(30000);
    // A small solver: the first pair the moves count finds, or a shuffle when there is none.
    int shuffles = 0;
    while (form().game_mode() == GameMode::kRivers) {
      const games::rivers::Moves moves = games::rivers::CountMoves(form().table().board);
      if (moves.moves_left == 0) {
        ASSERT_LT(++shuffles, 50);
        ASSERT_TRUE(form().RunCommand("ShuffleClick"));
        continue;
      }
      const int before = form().table().board.tiles_left;
      ClickTile(moves.pairs[0].first);
      ClickTile(moves.pairs[0].second);
      if (form().game_mode() == GameMode::kRivers) {
        ASSERT_EQ(form().table().board.tiles_left, before - 2);
      }
    }
    ASSERT_FALSE(app_.dialogs().game_over_texts.empty());
    const std::string& over = app_.dialogs().game_over_texts.back();
    EXPECT_TRUE(over.starts_with("Your final time is ")) << over;
    EXPECT_EQ(app_.dialogs().hall_lines.back(), "And you enter the Hall of Fame !");
    const persist::HallTable& table = form().hall().Table(c.key);
    EXPECT_GE(table[0].Time, 30 + table[0].Malus);
    EXPECT_EQ(table[0].Malus, 40 * shuffles);
    EXPECT_EQ(over, "Your final time is " + core::FormatMinSec(table[0].Time));
    EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  }
}

TEST_F(OtherGamesPlayTest, MemoryTurnsPairsUpToItsEndAndChargesTwoSecondsPerWrongPair) {
  const struct {
    int difficulty;
    int key;
    int tiles;
  } cases[] = {{1, app::kMemoryEasy, 32}, {3, app::kMemoryHard, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    form().settings().difficulty["DifficultyMemory"] = c.difficulty;
    ASSERT_TRUE(form().RunCommand("Memory1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kMemory);
    EXPECT_EQ(form().status().text(), "Devozidu Memory started.");
    EXPECT_EQ(form().table().board.tile_count, c.tiles);
    // Memory has no Back, Hint, Shuffle or Restart, and no moves count.
    const ui::CommandStates enabled = form().EnabledCommands();
    EXPECT_FALSE(enabled.back || enabled.hint || enabled.shuffle || enabled.restart);

    // A wrong pair stays up until the next click, which turns it down and shows its own tile.
    ClickTile(1);
    ClickTile(3);
    EXPECT_EQ(form().table().first_selected, 1);
    EXPECT_EQ(form().table().second_selected, 3);
    EXPECT_EQ(form().table().clock.penalty_seconds, 0u);
    ClickTile(5);
    EXPECT_EQ(form().table().first_selected, 5);
    EXPECT_EQ(form().table().second_selected, 0);
    EXPECT_EQ(form().table().clock.penalty_seconds, 2u);
    // The same tile again keeps it up and costs nothing.
    ClickTile(5);
    EXPECT_EQ(form().table().first_selected, 5);
    EXPECT_EQ(form().table().clock.penalty_seconds, 2u);
    ClickTile(6);
    EXPECT_EQ(form().table().board.tiles_left, c.tiles - 2);
    app_.AdvanceMs(20000);
    for (int k = 1; k <= c.tiles / 2; ++k) {
      if (k == 3) continue;
      ClickTile(2 * k - 1);
      ClickTile(2 * k);
    }
    ASSERT_EQ(form().game_mode(), GameMode::kNoGame);
    // Twenty seconds of thought, the clicks' frames and the wrong pair's two seconds.
    const persist::HallTable& table = form().hall().Table(c.key);
    EXPECT_GE(table[0].Time, 22);
    EXPECT_LT(table[0].Time, 30);
    EXPECT_EQ(table[0].Malus, 2);
    EXPECT_EQ(app_.dialogs().game_over_texts.back(),
              "Your final time is " + core::FormatMinSec(table[0].Time));
    EXPECT_EQ(app_.dialogs().hall_lines.back(), "And you enter the Hall of Fame !");
  }
}

}  // namespace
}  // namespace mizuto::testing
