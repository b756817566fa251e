// Tests of the tiles Slider deals: the five at the start, the next three and their arrival.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/random.h"
#include "games/slider/slider_board.h"
#include "unit/games/slider_test_board.h"

namespace mizuto::games::slider {
namespace {

using core::RandomGenerator;
using testing::Draw;
using testing::MakeBoard;
using testing::NoPairsBoard;

// The cell of the first draw of a fresh generator: a first, then b.
Cell FirstDrawnCell(std::uint32_t seed) {
  // Replays the first two draws a generator with this seed makes, each Random(kSize) shifted by
  // one onto the 1-based cells; the tests that use it hold DealStart and PlaceNextTiles to drawing
  // the column a first and the row b second.
  RandomGenerator probe(seed);
  const int a = static_cast<int>(probe.Random(kSize)) + 1;
  const int b = static_cast<int>(probe.Random(kSize)) + 1;
  return {a, b};
}

// The largest kind on the board, 0 when it is empty; the joker being kind 7, a deal reached the
// joker exactly when this equals kJoker.
int HighestKind(const Board& board) {
  int highest = 0;
  for (int b = 1; b <= kSize; ++b)
    for (int a = 1; a <= kSize; ++a) highest = std::max<int>(highest, board.at({a, b}));
  return highest;
}

// Over 300 seeds, Easy must deal the joker at least once and Hard never, with Hard kinds staying
// at 6 or below.
TEST(SliderDealStart, FiveTilesOfTheDifficultysKinds) {
  for (const bool easy : {true, false}) {
    bool joker_seen = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
      Board board = NoPairsBoard();  // whatever was there goes
      RandomGenerator rng(seed);
      DealStart(board, easy, rng);
      // Exactly five, so the deal cleared the full board it started on and put no two tiles on one
      // cell.
      ASSERT_EQ(Occupied(board), 5) << "seed " << seed << Draw(board);
      const int highest = HighestKind(board);
      ASSERT_LE(highest, easy ? 7 : 6) << "seed " << seed;
      joker_seen = joker_seen || highest == kJoker;
    }
    EXPECT_EQ(joker_seen, easy) << (easy ? "Easy deals the joker" : "Hard never deals it");
  }
}

// Equal seeds give equal boards and leave both generators in equal states, so a deal always takes
// the same draws; the next seed gives another board.
TEST(SliderDealStart, SameSeedSameBoard) {
  Board first, second, other;
  RandomGenerator r1(4242), r2(4242), r3(4243);
  DealStart(first, true, r1);
  DealStart(second, true, r2);
  DealStart(other, true, r3);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, other);
  EXPECT_EQ(r1.state(), r2.state());
}

// Traces the draw order: two draws pick the cell, the third picks the kind, Random(7) for Easy or
// Random(6) for Hard, plus one.
TEST(SliderDealStart, FirstTileLandsWhereTheFirstDrawsPoint) {
  for (const bool easy : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
      RandomGenerator probe(seed);
      probe.Random(kSize);
      probe.Random(kSize);
      const auto kind = static_cast<std::uint8_t>(probe.Random(easy ? 7 : 6) + 1);
      Board board;
      RandomGenerator rng(seed);
      DealStart(board, easy, rng);
      EXPECT_EQ(board.at(FirstDrawnCell(seed)), kind) << "seed " << seed;
    }
  }
}

// DrawNextTiles gives kinds counted from 0, so index kJoker - 1 is the joker; in 9000 Hard tiles
// every other index turns up and the joker never does.
TEST(SliderDrawNextTiles, HardDrawsEveryKindButNeverTheJoker) {
  RandomGenerator rng(99);
  std::array<int, 7> seen{};
  for (int i = 0; i < 3000; ++i)
    for (const std::uint8_t t : DrawNextTiles(false, rng)) {
      ASSERT_LT(t, 7);
      ++seen[t];
    }
  EXPECT_EQ(seen[kJoker - 1], 0);
  for (int k = 0; k < 6; ++k) EXPECT_GT(seen[static_cast<std::size_t>(k)], 0) << "kind " << k + 1;
}

// Two jokers in 35 tiles: 30000 tiles give about 1714 (a fixed seed, so the count is fixed).
TEST(SliderDrawNextTiles, EasyJokerIsRare) {
  RandomGenerator rng(7);
  int jokers = 0, ones = 0;
  for (int i = 0; i < 10000; ++i)
    for (const std::uint8_t t : DrawNextTiles(true, rng)) {
      ASSERT_LT(t, 7);
      jokers += t == kJoker - 1;
      ones += t == 0;
    }
  EXPECT_GT(jokers, 1450);
  EXPECT_LT(jokers, 2000);
  // The jokers given back make the other kinds a little more likely than 1/7 (4286).
  EXPECT_GT(ones, 4500);
}

// Three tiles of kinds 1, 4 and 6, given counted from 0, join a Hard start of five; each must land
// on a cell that was empty, and the count goes from 5 to 8.
TEST(SliderPlaceNextTiles, ThreeTilesOnEmptyCells) {
  for (std::uint32_t seed = 1; seed <= 100; ++seed) {
    Board board;
    RandomGenerator deal(seed);
    DealStart(board, false, deal);
    const Board before = board;
    const std::array<std::uint8_t, 3> next{0, 3, 5};
    RandomGenerator rng(seed * 31);
    const Arrival arrival = PlaceNextTiles(board, next, rng);
    // Stops the test if the new tiles happen to complete a line, since the counts below assume
    // none.
    ASSERT_EQ(arrival.removed, 0) << "seed " << seed;
    EXPECT_EQ(arrival.placed, 3);
    EXPECT_FALSE(arrival.board_full);
    EXPECT_EQ(Occupied(board), 8);
    for (std::size_t i = 0; i < 3; ++i) {
      const Cell c = arrival.cells[i];
      EXPECT_EQ(before.at(c), 0) << "seed " << seed << " tile " << i;
      EXPECT_EQ(board.at(c), next[i] + 1) << "seed " << seed << " tile " << i;
    }
  }
}

TEST(SliderPlaceNextTiles, FirstTileGoesWhereTheFirstDrawsPoint) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    Board board;
    RandomGenerator rng(seed);
    const Arrival arrival = PlaceNextTiles(board, {2, 2, 2}, rng);
    EXPECT_EQ(arrival.cells[0], FirstDrawnCell(seed)) << "seed " << seed;
  }
}

// Four of kind 1 wait beside the cell the first new tile takes: the line goes at once and the two
// other tiles still arrive.
TEST(SliderPlaceNextTiles, LineOfANewTileGoesAndTheOthersStillArrive) {
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    const Cell first = FirstDrawnCell(seed);
    // Lays the four toward the wider side: a first cell in column 5 puts them at 6 to 9, one in
    // column 6 at 5 down to 2.
    const int step = first.a <= 5 ? 1 : -1;
    Board board;
    for (int i = 1; i <= 4; ++i) board.at({first.a + i * step, first.b}) = 1;
    RandomGenerator rng(seed);
    const Arrival arrival = PlaceNextTiles(board, {0, 1, 2}, rng);
    EXPECT_EQ(arrival.cells[0], first);
    // The new kind-1 tile and the four waiting make five, all removed, so only the kind-2 and
    // kind-3 tiles stay.
    EXPECT_EQ(arrival.removed, 5) << "seed " << seed;
    EXPECT_EQ(arrival.placed, 3);
    EXPECT_FALSE(arrival.board_full);
    EXPECT_EQ(Occupied(board), 2) << Draw(board);
    EXPECT_EQ(board.at(arrival.cells[1]), 2);
    EXPECT_EQ(board.at(arrival.cells[2]), 3);
  }
}

// With two empty cells, both take a kind-6 tile whatever the draws; the board is then full and the
// third tile is not placed.
TEST(SliderPlaceNextTiles, BoardFillsUpBeforeTheThirdTile) {
  Board board = NoPairsBoard();
  board.at({3, 3}) = 0;
  board.at({7, 8}) = 0;
  RandomGenerator rng(5);
  const Arrival arrival = PlaceNextTiles(board, {5, 5, 5}, rng);
  EXPECT_TRUE(arrival.board_full);
  EXPECT_EQ(arrival.placed, 2);
  EXPECT_EQ(arrival.removed, 0);
  EXPECT_EQ(Occupied(board), kSize * kSize);
  EXPECT_EQ(board.at({3, 3}), 6);
  EXPECT_EQ(board.at({7, 8}), 6);
}

// The last empty cell completes a line: the line frees room, so the game goes on.
TEST(SliderPlaceNextTiles, LineOnTheLastEmptyCellKeepsTheGameGoing) {
  Board board = NoPairsBoard();
  for (int a = 1; a <= 4; ++a) board.at({a, 1}) = 1;
  // Column 5 of row 1 is the only empty cell, so the first new tile, kind 1, must go there and
  // complete five.
  board.at({5, 1}) = 0;
  RandomGenerator rng(12);
  const Arrival arrival = PlaceNextTiles(board, {0, 1, 2}, rng);
  EXPECT_EQ(arrival.cells[0], (Cell{5, 1}));
  EXPECT_EQ(arrival.removed, 5);
  EXPECT_EQ(arrival.placed, 3);
  EXPECT_FALSE(arrival.board_full);
  EXPECT_EQ(Occupied(board), kSize * kSize - 5 + 2);
}

// No empty cell: nothing is placed and the board stays as it was.
TEST(SliderPlaceNextTiles, FullBoardTakesNoTile) {
  Board board = NoPairsBoard();
  const Board before = board;
  RandomGenerator rng(3);
  const Arrival arrival = PlaceNextTiles(board, {0, 1, 2}, rng);
  EXPECT_TRUE(arrival.board_full);
  EXPECT_EQ(arrival.placed, 0);
  EXPECT_EQ(board, before);
}

}  // namespace
}  // namespace mizuto::games::slider
