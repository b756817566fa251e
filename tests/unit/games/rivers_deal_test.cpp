// Tests of the Rivers deal: the block of each variant, Hard's two layers and the draw order.
#include "games/rivers/rivers_deal.h"

#include <gtest/gtest.h>

#include <string>

#include "unit/games/rivers_test_board.h"

namespace mizuto::games::rivers {
namespace {

using core::Board;
using core::RandomGenerator;

// Block rows step by 2 from first_y to last_y; per_layer is how many tiles fill one layer.
struct Variant {
  std::string what;
  Difficulty difficulty;
  int tiles;
  int first_y, last_y;  // rows of the block
  int per_layer;
};

// Easy has 12 columns (x 6..28 step 2) by 7 rows (y 4..16), which is 84 tiles on one layer. Hard
// has 12 by 6 rows (y 5..15), which is 72 per layer; two layers make 144.
const Variant kVariants[] = {
    {"Easy", Difficulty::kEasy, 84, 4, 16, 84},
    {"Hard", Difficulty::kHard, 144, 5, 15, 72},
};

// Each dealt tile must sit on an even x in 6..28, on a block row and on the layer its number
// gives. Tile numbers past the count stay off the board.
TEST(RiversDeal, FillsEveryCellOfTheBlockWithEachTileOnce) {
  for (const auto& v : kVariants) {
    SCOPED_TRACE(v.what);
    EXPECT_EQ(TileCountOf(v.difficulty), v.tiles);
    Board b;
    RandomGenerator rng(20240611u);
    Deal(b, v.difficulty, rng);
    EXPECT_EQ(b.tile_count, v.tiles);
    EXPECT_EQ(b.tiles_left, v.tiles);
    EXPECT_EQ(testing::ConsistentTileCount(b), v.tiles);
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      const core::Position p = b.positions[t];
      if (t > v.tiles) {
        EXPECT_FALSE(p.OnBoard()) << "tile " << t;
        continue;
      }
      EXPECT_TRUE(p.x >= 6 && p.x <= 28 && p.x % 2 == 0) << "tile " << t << " at " << p;
      EXPECT_TRUE(p.y >= v.first_y && p.y <= v.last_y && (p.y - v.first_y) % 2 == 0)
          << "tile " << t << " at " << p;
      // Tile numbers fill layers in order. For Hard, (72 - 1) / 72 + 1 = 1 and (73 - 1) / 72 + 1 =
      // 2; for Easy every tile gets layer 1.
      EXPECT_EQ(p.z, (t - 1) / v.per_layer + 1) << "tile " << t;
    }
  }
}

TEST(RiversDeal, HardSecondLayerLiesExactlyOnTheFirst) {
  Board b;
  RandomGenerator rng(77u);
  Deal(b, Difficulty::kHard, rng);
  // Tiles 73 to 144 form Hard's second layer, and each must have a first-layer tile at the same x
  // and y beneath it.
  for (int t = 73; t <= 144; ++t) {
    const core::Position p = b.positions[t];
    ASSERT_EQ(p.z, 2);
    const int below = b.grid.at(p.x, p.y, 1);
    EXPECT_TRUE(below >= 1 && below <= 72) << "tile " << t << " at " << p << " has " << below;
  }
}

TEST(RiversDeal, FirstTileTakesTheColumnDrawThenTheRowDraw) {
  for (const auto& v : kVariants) {
    SCOPED_TRACE(v.what);
    RandomGenerator draws(12345u);
    // Replays the deal's first two draws from the same seed: Random(12) picks a column, then
    // Random(7) for Easy or Random(6) for Hard picks a row.
    const int column = static_cast<int>(draws.Random(12));
    const int row = static_cast<int>(draws.Random(v.difficulty == Difficulty::kEasy ? 7 : 6));
    Board b;
    RandomGenerator rng(12345u);
    Deal(b, v.difficulty, rng);
    EXPECT_EQ(b.positions[1], core::MakePosition(6 + 2 * column, v.first_y + 2 * row, 1));
  }
}

TEST(RiversDeal, ASeedGivesTheSameBoardEveryTime) {
  for (const auto& v : kVariants) {
    SCOPED_TRACE(v.what);
    Board a, b, c;
    RandomGenerator ra(99u), rb(99u), rc(100u);
    Deal(a, v.difficulty, ra);
    Deal(b, v.difficulty, rb);
    Deal(c, v.difficulty, rc);
    EXPECT_EQ(a, b);
    // Equal generator states afterwards show that both deals made the same number of draws.
    EXPECT_EQ(ra.state(), rb.state());
    EXPECT_NE(a, c);
  }
}

TEST(RiversDeal, ClearsWhatThePreviousGameLeft) {
  // Tile 100 on layer 3 and tile 1 on layer 5 lie outside any dealt block, so only a full clear by
  // Deal removes them.
  Board b = testing::MakeBoard({{100, 30, 18, 3}, {1, 34, 20, 5}});
  RandomGenerator rng(3u);
  Deal(b, Difficulty::kEasy, rng);
  EXPECT_FALSE(b.positions[100].OnBoard());
  EXPECT_EQ(b.grid.at(30, 18, 3), 0);
  EXPECT_EQ(b.grid.at(34, 20, 5), 0);
  EXPECT_EQ(testing::ConsistentTileCount(b), 84);
}

}  // namespace
}  // namespace mizuto::games::rivers
