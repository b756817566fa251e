// Tests of the winnable shuffle, the random shuffle and the Shuffle command's report.
#include "core/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/free_rule.h"
#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

using testing::ConsistentTileCount;
using testing::MakeBoard;

// A winnable pagoda deal with its first `pairs` dismantling pairs removed.
Board PartlyPlayedPagoda(int seed, int pairs) {
  Board b;
  RandomGenerator rng;
  DismantleOrder order;
  // Deals the pagoda fixture for a specific game number and records the dismantling order of that
  // deal.
  DealBoard(testing::LoadFixture("pagoda144.lay"), b, rng,
            DealSeed{.game_number = seed, .specific = true}, true, StackRule{}, &order);
  // Removes the tiles at the first 2 * pairs positions of the order from both the grid and the
  // positions table. tiles_left is lowered to match, so all three stay in step.
  for (int k = 0; k < 2 * pairs; ++k) {
    const Position p = order.p[k];
    b.positions[b.grid.at(p.x, p.y, p.z)] = Position{};
    b.grid.at(p.x, p.y, p.z) = 0;
  }
  b.tiles_left = static_cast<std::uint16_t>(b.tiles_left - 2 * pairs);
  return b;
}

// Collects the tile numbers whose position is on the board, in ascending order.
std::set<int> TilesOnBoard(const Board& b) {
  std::set<int> s;
  for (int t = 1; t <= kMaxTiles; ++t) {
    if (b.positions[t].OnBoard()) s.insert(t);
  }
  return s;
}

// Seeds 1 to 30 remove seed % 20 pairs, so 0 to 19 pairs. A ShuffleBoard call that fails is
// skipped, but more than 20 of the 30 must succeed.
TEST(Shuffle, WinnableShuffleMovesListedPairsAsUnitsAndLeavesRemovedTilesOff) {
  int shuffled = 0;
  for (int seed = 1; seed <= 30; ++seed) {
    Board b = PartlyPlayedPagoda(seed, seed % 20);
    const std::set<int> before = TilesOnBoard(b);
    // `listed` is the ascending tile list before the shuffle. The check below needs every
    // dismantling pair to come from list positions 2j and 2j + 1.
    const std::vector<int> listed(before.begin(), before.end());
    RandomGenerator rng;
    DismantleOrder order;
    if (!ShuffleBoard(b, rng, 1000u + seed, StackRule{}, &order)) continue;
    ++shuffled;
    ASSERT_EQ(TilesOnBoard(b), before) << "seed " << seed;
    ASSERT_EQ(ConsistentTileCount(b), static_cast<int>(before.size()));
    // Each pair of the new order must be two different tiles from the same couple of the sorted
    // list, and the two tiles must match.
    for (int k = 0; k + 1 < order.count; k += 2) {
      const int a = b.grid.at(order.p[k].x, order.p[k].y, order.p[k].z);
      const int c = b.grid.at(order.p[k + 1].x, order.p[k + 1].y, order.p[k + 1].z);
      const auto ia = std::find(listed.begin(), listed.end(), a) - listed.begin();
      const auto ic = std::find(listed.begin(), listed.end(), c) - listed.begin();
      EXPECT_EQ(ia / 2, ic / 2) << "tiles " << a << " and " << c << " were not listed together";
      EXPECT_NE(ia, ic);
      EXPECT_TRUE(TilesMatch(a, c));
    }
    // After a shuffle, no matching tile may sit stacked on its partner as the StackRule defines
    // it.
    EXPECT_FALSE(StackedMatchFound(b.grid, StackRule{}));
  }
  EXPECT_GT(shuffled, 20);
}

TEST(Shuffle, WinnableShuffleThatCannotCompleteLeavesTheBoardAsItWas) {
  struct Case {
    const char* what;
    Board board;
  } const cases[] = {
      {"one free tile", MakeBoard({{1, 10, 10, 1}, {2, 10, 10, 2}})},
      {"no dismantling within 200 steps",
       MakeBoard({{1, 10, 10, 1}, {2, 10, 10, 2}, {3, 10, 10, 3}, {4, 20, 10, 1}})},
  };
  // A failed shuffle must return false and leave the board equal to the one given, field for
  // field.
  for (const auto& c : cases) {
    Board b = c.board;
    RandomGenerator rng(5);
    EXPECT_FALSE(ShuffleBoard(b, rng, 7, StackRule{})) << c.what;
    EXPECT_EQ(b, c.board) << c.what;
  }
}

// A pass counter that always returns 0 forces every one of kMaxShufflePasses passes. Tiles only
// trade cells, so every occupied cell stays occupied; with rivers each tile keeps its layer, and
// at least one tile must move.
TEST(Shuffle, RandomShuffleKeepsOccupiedCellsAndRiversKeepsLayers) {
  const Board start = PartlyPlayedPagoda(11, 10);
  for (bool rivers : {false, true}) {
    Board b = start;
    RandomGenerator rng(99);
    const int passes = RandomShuffle(b, rng, rivers, [](const Board&) { return 0; });
    EXPECT_EQ(passes, kMaxShufflePasses);
    EXPECT_EQ(TilesOnBoard(b), TilesOnBoard(start));
    EXPECT_EQ(ConsistentTileCount(b), start.tiles_left);
    int moved = 0;
    for (int t : TilesOnBoard(b)) {
      const Position p = start.positions[t];
      EXPECT_NE(b.grid.at(p.x, p.y, p.z), 0) << "occupied cells stay occupied";
      if (rivers) {
        EXPECT_EQ(b.positions[t].z, p.z) << "tile " << t;
      }
      moved += b.positions[t] == p ? 0 : 1;
    }
    EXPECT_GT(moved, 0);
  }
}

// The counter reports a move on its third call, so the shuffle stops there and returns 3.
TEST(Shuffle, RandomShuffleStopsAtTheFirstPassWithAMove) {
  Board b = PartlyPlayedPagoda(12, 3);
  RandomGenerator rng(1);
  int calls = 0;
  EXPECT_EQ(RandomShuffle(b, rng, false, [&](const Board&) { return ++calls == 3 ? 1 : 0; }), 3);
}

// In solitaire each new move costs 10 seconds (5 moves give 50). Nothing is charged when there are
// no moves or in two-player mode, and the status uses "move" for 1. Each case shows exactly one
// status and one shuffle message and rebuilds at least once.
TEST(Shuffle, ShuffleNowReportsAndCharges) {
  struct Case {
    GameMode mode;
    bool winnable;
    int moves;
    const char* status;
    std::uint32_t penalty;
  } const cases[] = {
      {GameMode::kSolitaire, true, 5, "Tiles shuffled. 5 new moves found.", 50},
      {GameMode::kSolitaire, false, 1, "Tiles shuffled. 1 new move found.", 10},
      {GameMode::kSolitaire, true, 0, "No moves found. Try to press Back a few times.", 0},
      {GameMode::kTwoPlayer, true, 4, "Tiles shuffled. 4 new moves found.", 0},
  };
  for (const auto& c : cases) {
    Board b = PartlyPlayedPagoda(4, 6);
    RandomGenerator rng(3);
    testing::RecordingHost host;
    CoreOptions options;
    options.winnable_shuffles = c.winnable;
    const ShuffleReport r = ShuffleNow(
        b, rng, 8, c.mode, options, [&](const Board&) { return c.moves; }, host);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.penalty, c.penalty);
    EXPECT_EQ(host.statuses, std::vector<std::string>{c.status});
    EXPECT_EQ(host.shuffle_messages, 1);
    EXPECT_GE(host.rebuilds, 1);
  }
}

}  // namespace
}  // namespace mizuto::core
