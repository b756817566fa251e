// Tests of the free-tile rule, standard and vertical, and of the free-tile count.
#include "core/free_rule.h"

#include <gtest/gtest.h>

#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

using testing::MakeBoard;

bool Free(const Board& b, int tile, bool vertical = false) {
  return Dispo(b, tile, GameMode::kSolitaire, vertical);
}

TEST(FreeRule, SideNeighboursBlockWhenTheirRowsOverlap) {
  // Tile 1 between a left neighbour on its row and a right neighbour one row lower.
  const Board both = MakeBoard({{1, 10, 10, 1}, {5, 8, 10, 1}, {9, 12, 11, 1}});
  EXPECT_FALSE(Free(both, 1));
  EXPECT_TRUE(Free(MakeBoard({{1, 10, 10, 1}, {9, 12, 11, 1}}), 1));
  EXPECT_TRUE(Free(MakeBoard({{1, 10, 10, 1}, {5, 8, 10, 1}}), 1));
  // Two rows lower on the left does not overlap, so the left side is open.
  EXPECT_TRUE(Free(MakeBoard({{1, 10, 10, 1}, {5, 8, 12, 1}, {9, 12, 10, 1}}), 1));
  // Three cells to the side is no neighbour at all.
  EXPECT_TRUE(Free(MakeBoard({{1, 10, 10, 1}, {5, 7, 10, 1}, {9, 12, 10, 1}}), 1));
}

TEST(FreeRule, TilesAboveCoverUpToHalfAnOffset) {
  struct Case {
    int x, y;
    bool covered;
  } const cases[] = {{10, 10, true},  {11, 11, true},  {9, 9, true},  {11, 9, true},
                     {12, 10, false}, {10, 12, false}, {8, 10, false}};
  for (const auto& c : cases) {
    const Board b = MakeBoard({{1, 10, 10, 1}, {5, c.x, c.y, 2}});
    EXPECT_EQ(Free(b, 1), !c.covered) << c.x << "," << c.y;
  }
}

TEST(FreeRule, TopLayerTileWithAnOpenSideIsFree) {
  EXPECT_TRUE(Free(MakeBoard({{1, 34, 20, 5}, {5, 32, 20, 5}}), 1));
  EXPECT_TRUE(Free(MakeBoard({{1, 1, 1, 5}}), 1));
  EXPECT_FALSE(Free(MakeBoard({{1, 10, 1, 5}, {5, 8, 1, 5}, {9, 12, 1, 5}}), 1));
}

TEST(FreeRule, VerticalVariationLooksAboveAndBelow) {
  const Board hemmed = MakeBoard({{1, 10, 10, 1}, {5, 8, 10, 1}, {9, 12, 10, 1}});
  EXPECT_FALSE(Free(hemmed, 1, false));
  EXPECT_TRUE(Free(hemmed, 1, true));
  const Board capped = MakeBoard({{1, 10, 10, 1}, {5, 11, 8, 1}, {9, 9, 12, 1}});
  EXPECT_TRUE(Free(capped, 1, false));
  EXPECT_FALSE(Free(capped, 1, true));
  // The top condition is the same in both forms.
  EXPECT_FALSE(Free(MakeBoard({{1, 10, 10, 1}, {5, 10, 10, 2}}), 1, true));
}

TEST(FreeRule, OffBoardTilesAndOtherModes) {
  const Board b = MakeBoard({{1, 10, 10, 1}, {5, 10, 10, 2}});
  EXPECT_FALSE(Free(b, 2));  // never dealt
  EXPECT_FALSE(Free(b, 0));
  EXPECT_FALSE(Free(b, 200));
  EXPECT_TRUE(Dispo(b, 1, GameMode::kEditor, false)) << "the editor takes any tile";
  EXPECT_FALSE(Dispo(b, 1, GameMode::kTwoPlayer, false));
}

TEST(FreeRule, PlaceholderCellsCountAsOccupied) {
  BoardGrid g;
  g.at(10, 10, 1) = kPlaceholder;
  g.at(8, 10, 1) = kPlaceholder;
  g.at(12, 10, 1) = kPlaceholder;
  EXPECT_FALSE(IsFreeAt(g, 10, 10, 1));
  EXPECT_EQ(FreeTiles(g), 2);
}

}  // namespace
}  // namespace mizuto::core
