// Tests of layout expansion, the random and winnable deals and the stacked-match rule.
#include "core/deal.h"

#include <gtest/gtest.h>

#include "core/free_rule.h"
#include "core/tiles.h"
#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

using testing::ConsistentTileCount;
using testing::LoadFixture;

DealSeed Specific(int number) {
  return DealSeed{.game_number = number, .specific = true};
}

// Removes the dismantling pairs in order, each checked against the free rule and matching.
void ExpectClearedByReplay(Board b, const DismantleOrder& order, const char* layout, int seed) {
  // ASSERT stops here, so the pair loop never reads past an order shorter than the board.
  ASSERT_EQ(order.count, b.tile_count);
  for (int k = 0; k + 1 < order.count; k += 2) {
    const Position pa = order.p[k], pb = order.p[k + 1];
    // Both tiles are read and checked free before either cell is cleared, because removing one
    // could free the other.
    const int a = b.grid.at(pa.x, pa.y, pa.z), c = b.grid.at(pb.x, pb.y, pb.z);
    ASSERT_TRUE(TilesMatch(a, c)) << layout << " seed " << seed << " pair " << k / 2;
    ASSERT_TRUE(Dispo(b, a, GameMode::kSolitaire, false)) << layout << " seed " << seed;
    ASSERT_TRUE(Dispo(b, c, GameMode::kSolitaire, false)) << layout << " seed " << seed;
    b.grid.at(pa.x, pa.y, pa.z) = 0;
    b.grid.at(pb.x, pb.y, pb.z) = 0;
    // Cells and positions are both cleared, so the final consistency count must reach 0. The board
    // is a copy, so the caller's board is untouched.
    b.positions[a] = b.positions[c] = Position{};
    b.tiles_left = static_cast<std::uint16_t>(b.tiles_left - 2);
  }
  EXPECT_EQ(b.tiles_left, 0);
  EXPECT_EQ(ConsistentTileCount(b), 0);
}

TEST(Deal, EveryWinnableDealIsClearedByItsDismantlingPairs) {
  for (const char* name : {"pagoda144.lay", "mound16.lay", "ridge16.lay"}) {
    const LayoutCells layout = LoadFixture(name);
    for (int seed = 1; seed <= 150; ++seed) {
      Board b;
      RandomGenerator rng;
      DismantleOrder order;
      // The fifth argument true asks for a winnable deal with a dismantling order.
      const DealReport r = DealBoard(layout, b, rng, Specific(seed), true, StackRule{}, &order);
      ASSERT_EQ(r.outcome, DealOutcome::kDealt);
      // On these fixtures every anchor receives a tile.
      ASSERT_EQ(ConsistentTileCount(b), layout.AnchorCount());
      ExpectClearedByReplay(b, order, name, seed);
    }
  }
}

TEST(Deal, SameNumberSameBoardOtherSettingOtherBoard) {
  const LayoutCells layout = LoadFixture("pagoda144.lay");
  RandomGenerator rng;
  Board winnable1, winnable2, random1, random2;
  DealBoard(layout, winnable1, rng, Specific(77), true, StackRule{});
  rng.Random(1000);  // draws made in between do not matter once the deal seeds
  DealBoard(layout, winnable2, rng, Specific(77), true, StackRule{});
  // false selects the random deal, which must differ from the winnable deal of the same number.
  DealBoard(layout, random1, rng, Specific(77), false, StackRule{});
  DealBoard(layout, random2, rng, Specific(77), false, StackRule{});
  EXPECT_EQ(winnable1, winnable2);
  EXPECT_EQ(random1, random2);
  EXPECT_NE(winnable1, random1);
  Board other;
  DealBoard(layout, other, rng, Specific(78), true, StackRule{});
  EXPECT_NE(winnable1, other);
}

TEST(Deal, RandomizedUnlessSpecificWithAPositiveNumber) {
  const LayoutCells layout = LoadFixture("pagoda144.lay");
  struct Case {
    DealSeed a, b;
    bool same;
  } const cases[] = {
      {{0, true, 1}, {0, true, 2}, false},  // number 0: the counter decides
      {{0, true, 5}, {0, true, 5}, true},
      {{77, false, 1}, {77, false, 2}, false},  // not a specific game
      {{77, true, 1}, {77, true, 2}, true},     // specific: the number decides
  };
  for (const auto& c : cases) {
    RandomGenerator rng;
    Board a, b;
    DealBoard(layout, a, rng, c.a, true, StackRule{});
    DealBoard(layout, b, rng, c.b, true, StackRule{});
    EXPECT_EQ(a == b, c.same);
  }
}

TEST(Deal, RandomDealFollowsTheDrawOrder) {
  LayoutCells full;
  // With every cell an anchor, kLayoutCells anchors expand to only 144 tiles.
  full.cells.fill(1);  // every cell an anchor: each first draw hits
  Board b;
  RandomGenerator rng;
  const Expansion e = ExpandLayout(full, b);
  EXPECT_EQ(e.anchors, kLayoutCells);
  EXPECT_EQ(e.tiles, 144);
  // Each tile draws x = Random(34) + 1, then y = Random(20) + 1, then z = Random(5) + 1. Every
  // draw lands on an anchor, so tiles 1 to 3 sit exactly where a generator seeded with 4242
  // points.
  DealRandom(b, rng, Specific(4242));
  RandomGenerator check(4242);
  for (int t = 1; t <= 3; ++t) {
    const int x = static_cast<int>(check.Random(34)) + 1;
    const int y = static_cast<int>(check.Random(20)) + 1;
    const int z = static_cast<int>(check.Random(5)) + 1;
    EXPECT_EQ(b.positions[t], MakePosition(x, y, z)) << "tile " << t;
  }
  EXPECT_EQ(ConsistentTileCount(b), 144);
}

TEST(Deal, WinnableDealFollowsTheDrawOrder) {
  // Four lone tiles, all free at every step: every dismantling draw of a marked cell is taken.
  LayoutCells layout;
  // Anchors at columns 0, 4, 8 and 12 on row 0 become board x 1, 5, 9 and 13 at y 1, z 1 (see xs).
  for (int c : {0, 4, 8, 12}) layout.SetAnchor(1, c, 0, true);
  Board b;
  RandomGenerator rng;
  ExpandLayout(layout, b);
  // ExpandLayout must run before CreateBoard, which deals onto the expanded board.
  ASSERT_TRUE(CreateBoard(b, rng, Specific(9), StackRule{}));

  RandomGenerator check(9);
  const int xs[] = {1, 5, 9, 13};
  bool taken[4] = {};
  int p[4];
  // Replays the dismantling draws: Random(4) picks a cell, skipping cells already taken and, for
  // the second of a pair, the first. A finished pair marks both cells taken.
  for (int i = 0; i < 4; ++i) {
    int r;
    do r = static_cast<int>(check.Random(4));
    while (taken[r] || (i % 2 == 1 && r == p[i - 1]));
    p[i] = r;
    if (i % 2 == 1) taken[p[i - 1]] = taken[p[i]] = true;
  }
  bool placed[5] = {};
  // Tiles are then placed in reverse order, pair k = 2 first and then k = 0. A draw of two tile
  // numbers is skipped if they are equal or either is already placed.
  for (int k = 2; k >= 0;) {
    const int a = static_cast<int>(check.Random(4)) + 1;
    const int c = static_cast<int>(check.Random(4)) + 1;
    if (a == c || placed[a] || placed[c]) continue;
    EXPECT_EQ(b.positions[a], MakePosition(xs[p[k]], 1, 1));
    EXPECT_EQ(b.positions[c], MakePosition(xs[p[k + 1]], 1, 1));
    placed[a] = placed[c] = true;
    k -= 2;
  }
}

TEST(Deal, TwoPlayerDealsNeverStackMatchingTiles) {
  const LayoutCells layout = LoadFixture("pagoda144.lay");
  for (int seed = 1; seed <= 60; ++seed) {
    Board b;
    RandomGenerator rng;
    // The deal allows stacked matches, but two_player must override that, so the stricter check
    // finds none.
    DealBoard(layout, b, rng, Specific(seed), true,
              StackRule{.allow_stacked_matching = true, .two_player = true});
    ASSERT_FALSE(StackedMatchFound(b.grid, StackRule{.two_player = true})) << "seed " << seed;
  }
}

TEST(Deal, StackedMatchRule) {
  // Tiles 1 and 2 share x 10 and y 10 on layers 1 and 3. That stack is found, tolerated when
  // stacking is allowed, and found again in two-player mode.
  Board b = testing::MakeBoard({{1, 10, 10, 1}, {2, 10, 10, 3}, {5, 12, 10, 1}, {9, 13, 10, 2}});
  EXPECT_TRUE(StackedMatchFound(b.grid, StackRule{}));
  EXPECT_FALSE(StackedMatchFound(b.grid, StackRule{.allow_stacked_matching = true}));
  EXPECT_TRUE(
      StackedMatchFound(b.grid, StackRule{.allow_stacked_matching = true, .two_player = true}));
  // Half-offset overlaps of one group do not count.
  Board offset = testing::MakeBoard({{1, 10, 10, 1}, {2, 11, 10, 2}});
  EXPECT_FALSE(StackedMatchFound(offset.grid, StackRule{}));
}

TEST(Deal, OddAndOversizedLayoutsDealWholeGroupsOnly) {
  struct Case {
    int anchors, tiles;
  } const cases[] = {{6, 4}, {7, 4}, {3, 0}, {150, 144}, {340, 144}};
  for (const auto& c : cases) {
    LayoutCells layout;  // flat rows of tiles on layers 1 and 2, one tile apart
    int placed = 0;
    // Each layer holds 17 columns by 10 rows, or 170 anchors, so 340 anchors fill exactly layers 1
    // and 2.
    for (int z = 1; z <= 5 && placed < c.anchors; ++z) {
      for (int row = 0; row < 20 && placed < c.anchors; row += 2) {
        for (int col = 0; col < 34 && placed < c.anchors; col += 2, ++placed) {
          layout.SetAnchor(z, col, row, true);
        }
      }
    }
    for (bool winnable : {true, false}) {
      Board b;
      RandomGenerator rng;
      DismantleOrder order;
      const DealReport r =
          DealBoard(layout, b, rng, Specific(c.anchors), winnable, StackRule{}, &order);
      EXPECT_EQ(b.tile_count, c.tiles) << c.anchors;
      EXPECT_EQ(r.places_left_empty, c.anchors - c.tiles);
      EXPECT_EQ(ConsistentTileCount(b), c.tiles) << c.anchors << (winnable ? " winnable" : "");
      // Only a successful winnable deal has a dismantling order worth replaying.
      if (winnable && r.outcome == DealOutcome::kDealt) {
        ExpectClearedByReplay(b, order, "generated", c.anchors);
      }
    }
  }
}

TEST(Deal, LayoutThatCannotBeDismantledFallsBackToARandomDeal) {
  LayoutCells tower;  // four tiles on one spot: only the top one is ever free
  for (int z = 1; z <= 4; ++z) tower.SetAnchor(z, 10, 10, true);
  Board b;
  RandomGenerator rng;
  // CreateBoard alone cannot dismantle the tower and returns false.
  EXPECT_FALSE([&] {
    ExpandLayout(tower, b);
    return CreateBoard(b, rng, Specific(3), StackRule{});
  }());
  // DealBoard then falls back to a random deal, reports kUnwinnable, and still places all four
  // tiles.
  const DealReport r = DealBoard(tower, b, rng, Specific(3), true, StackRule{});
  EXPECT_EQ(r.outcome, DealOutcome::kUnwinnable);
  EXPECT_EQ(ConsistentTileCount(b), 4);
  Board again;
  DealBoard(tower, again, rng, Specific(3), true, StackRule{});
  EXPECT_EQ(b, again) << "the fallback is reproducible from the game number";
}

TEST(Deal, ReportTextTellsThePlayerWhatHappened) {
  testing::RecordingHost host;
  struct Case {
    DealReport report;
    std::string text;
  } const cases[] = {
      {{DealOutcome::kDealt, 0}, ""},
      {{DealOutcome::kDealt, 3}, "Places left empty on this layout: 3"},
      {{DealOutcome::kUnwinnable, 0},
       "This layout cannot be solved. The tiles were dealt at random."},
      {{DealOutcome::kUnwinnable, 2},
       "This layout cannot be solved. The tiles were dealt at random. "
       "Places left empty on this layout: 2"},
  };
  // The recording host's Translate returns its input unchanged, so texts compare exactly as
  // written.
  for (const auto& c : cases) EXPECT_EQ(DealReportText(c.report, host), c.text);
}

}  // namespace
}  // namespace mizuto::core
