// Tests of the Rivers moves count, the hint cycle and the shuffle within layers.
#include "games/rivers/rivers_moves.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "games/rivers/rivers_deal.h"
#include "games/rivers/rivers_route.h"
#include "unit/games/rivers_test_board.h"

namespace mizuto::games::rivers {
namespace {

using core::Board;
using core::TileNumber;
using testing::MakeBoard;

// Hard-like board: tile 1 lies under tile 73; group 5 has three counted pairs among three tiles;
// tile 75 of group 18 lies on the other layer from 73 and 74.
Board CoveredPairBoard() {
  return MakeBoard({{1, 10, 5, 1},
                    {2, 12, 5, 1},
                    {3, 14, 5, 1},
                    {73, 10, 5, 2},
                    {74, 16, 5, 2},
                    {75, 20, 5, 1},
                    {21, 6, 9, 1},
                    {22, 8, 9, 1},
                    {24, 28, 9, 1}});
}

// Takes the board by value and returns the changed copy: it empties the tile's cell, resets its
// position and lowers tiles_left by one.
Board Without(Board b, TileNumber tile) {
  const core::Position p = b.positions[tile];
  b.grid.at(p.x, p.y, p.z) = 0;
  b.positions[tile] = {};
  --b.tiles_left;
  return b;
}

// Pairs are expected sorted by first tile, then by second. In these cases free_tiles lists just
// the tiles of the counted pairs in ascending order, so tile 75, open but without a partner on its
// layer, is left out.
TEST(RiversMoves, CountsUncoveredPairsWithARouteInEnumerationOrder) {
  struct Case {
    std::string what;
    Board board;
    std::vector<Pair> pairs;
    std::vector<TileNumber> free_tiles;
  } const cases[] = {
      {"a covered tile makes no pair; layers never pair",
       CoveredPairBoard(),
       {{2, 3}, {21, 22}, {21, 24}, {22, 24}, {73, 74}},
       {2, 3, 21, 22, 24, 73, 74}},
      {"lifting the upper tile frees the one beneath",
       Without(CoveredPairBoard(), 73),
       {{1, 2}, {1, 3}, {2, 3}, {21, 22}, {21, 24}, {22, 24}},
       {1, 2, 3, 21, 22, 24}},
      {"a whole group in the open counts its six pairs in order",
       MakeBoard({{41, 6, 13, 1}, {42, 10, 13, 1}, {43, 14, 13, 1}, {44, 18, 13, 1}}),
       {{41, 42}, {41, 43}, {41, 44}, {42, 43}, {42, 44}, {43, 44}},
       {41, 42, 43, 44}},
      {"no pair", MakeBoard({{1, 10, 8, 1}, {5, 12, 8, 1}, {9, 14, 8, 1}}), {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Moves moves = CountMoves(c.board);
    EXPECT_EQ(moves.moves_left, static_cast<int>(c.pairs.size()));
    EXPECT_EQ(moves.pairs, c.pairs);
    EXPECT_EQ(moves.free_tiles, c.free_tiles);
  }
  // The cover, not the route, keeps 1 and 2 out of the count.
  EXPECT_TRUE(FindRoute(CoveredPairBoard(), 1, 2));
}

// NextHint returns the pair at index modulo the pair count and leaves index one past it. With 5
// pairs, the sixth call wraps back to {2, 3} and leaves index at 1.
TEST(RiversMoves, HintCyclesThroughThePairsInEnumerationOrder) {
  const Board b = CoveredPairBoard();
  int index = 0;
  const std::vector<Pair> expected = {{2, 3}, {21, 22}, {21, 24}, {22, 24}, {73, 74}, {2, 3}};
  for (const Pair& want : expected) {
    const std::optional<Pair> hint = NextHint(b, index);
    ASSERT_TRUE(hint);
    EXPECT_EQ(*hint, want) << "index " << index;
  }
  EXPECT_EQ(index, 1);
  // 12 modulo 5 is 2, so the hint is the third pair, {21, 24}, and index becomes 3.
  index = 12;  // left over from a board that had more moves
  EXPECT_EQ(NextHint(b, index), (Pair{21, 24}));
  EXPECT_EQ(index, 3);
}

// With no pair there is nothing to cycle through, so NextHint returns nullopt and leaves index as
// given.
TEST(RiversMoves, NoHintWithoutAMoveAndTheIndexStays) {
  const Board b = MakeBoard({{1, 10, 8, 1}, {5, 12, 8, 1}});
  int index = 7;
  EXPECT_FALSE(NextHint(b, index));
  EXPECT_EQ(index, 7);
}

// Each tile's cell, so a shuffle can be checked to keep the layers and the occupied cells.
std::map<TileNumber, core::Position> CellsOf(const Board& b) {
  std::map<TileNumber, core::Position> cells;
  for (int t = 1; t <= core::kMaxTiles; ++t) {
    if (b.positions[t].OnBoard()) cells[static_cast<TileNumber>(t)] = b.positions[t];
  }
  return cells;
}

// A multiset of cells without tile numbers, so two boards compare equal when the same cells are
// filled, whichever tiles fill them.
std::multiset<std::tuple<int, int, int>> OccupiedCells(const Board& b) {
  std::multiset<std::tuple<int, int, int>> s;
  for (const auto& [tile, p] : CellsOf(b)) s.emplace(p.x, p.y, p.z);
  return s;
}

// Two walled tiles of group 0 among eight walls of eight other groups: no move at all.
Board WalledPair() {
  // Tile 1 at (10, 8) is boxed in on four sides by 5, 9, 13 and 17, and tile 2 at (20, 8) by 21,
  // 25, 29 and 33, so no route joins them.
  return MakeBoard({{1, 10, 8, 1},
                    {5, 8, 8, 1},
                    {9, 12, 8, 1},
                    {13, 10, 6, 1},
                    {17, 10, 10, 1},
                    {2, 20, 8, 1},
                    {21, 18, 8, 1},
                    {25, 22, 8, 1},
                    {29, 20, 6, 1},
                    {33, 20, 10, 1}});
}

// A Hard deal with every third tile gone.
Board ThinnedHardDeal() {
  Board b;
  core::RandomGenerator rng(4242u);
  Deal(b, Difficulty::kHard, rng);
  // Removes tiles 3, 6, ..., 144, 48 in all, leaving 96. Each call copies the board in and back
  // out.
  for (TileNumber t = 3; t <= 144; t += 3) b = Without(b, t);
  return b;
}

// After the shuffle the same cells must be filled and every tile must keep its layer. At least one
// tile must have moved, and the returned count must match CountMoves on the result.
TEST(RiversMoves, ShuffleKeepsCellsAndLayersAndEndsWithAMove) {
  struct Case {
    std::string what;
    Board board;
  } const cases[] = {
      {"walled pair", WalledPair()},
      {"thinned Hard deal", ThinnedHardDeal()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Board b = c.board;
    core::RandomGenerator rng(31u);
    const int moves = Shuffle(b, rng);
    EXPECT_GT(moves, 0);
    EXPECT_EQ(moves, CountMoves(b).moves_left);
    EXPECT_EQ(OccupiedCells(b), OccupiedCells(c.board));
    EXPECT_EQ(testing::ConsistentTileCount(b), c.board.tiles_left);
    EXPECT_EQ(b.tiles_left, c.board.tiles_left);
    const auto before = CellsOf(c.board);
    const auto after = CellsOf(b);
    int moved = 0;
    for (const auto& [tile, p] : after) {
      EXPECT_EQ(p.z, before.at(tile).z) << "tile " << tile << " changed layer";
      if (!(p == before.at(tile))) ++moved;
    }
    EXPECT_GT(moved, 0);
  }
  // The walled board starts with no move, so the positive counts above come from the shuffle.
  EXPECT_EQ(CountMoves(WalledPair()).moves_left, 0);
}

TEST(RiversMoves, ShuffleGivesUpAfterItsPassesWhenNoArrangementHasAMove) {
  // The test expects no arrangement of these four tiles to give a move. Shuffle then returns 0 and
  // leaves the filled cells and tile count as they were.
  Board b = MakeBoard({{1, 10, 8, 1}, {5, 12, 8, 1}, {9, 14, 8, 1}, {13, 16, 8, 1}});
  const auto cells = OccupiedCells(b);
  core::RandomGenerator rng(8u);
  EXPECT_EQ(Shuffle(b, rng), 0);
  EXPECT_EQ(OccupiedCells(b), cells);
  EXPECT_EQ(testing::ConsistentTileCount(b), 4);
}

}  // namespace
}  // namespace mizuto::games::rivers
