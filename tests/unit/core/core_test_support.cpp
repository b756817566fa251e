// Consistency check of a board's cells against its position table.
#include "unit/core/core_test_support.h"

#include <gtest/gtest.h>

namespace mizuto::core::testing {

// Scans the grid's full coordinate range, not just the play area, so a tile stranded outside it is
// caught and counted.
int ConsistentTileCount(const Board& b) {
  int found = 0;
  for (int z = BoardGrid::kMinZ; z <= BoardGrid::kMaxZ; ++z) {
    for (int y = BoardGrid::kMinY; y <= BoardGrid::kMaxY; ++y) {
      for (int x = BoardGrid::kMinX; x <= BoardGrid::kMaxX; ++x) {
        const int v = b.grid.at(x, y, z);
        if (v == 0) continue;
        EXPECT_TRUE(BoardGrid::InPlayArea(x, y, z)) << "tile outside the play area";
        EXPECT_GE(v, 1);
        EXPECT_LE(v, kMaxTiles) << "no placeholder or bad number may stay on the board";
        // EXPECT does not stop the test, so this range check keeps positions from being indexed
        // with a bad value.
        if (v >= 1 && v <= kMaxTiles) {
          EXPECT_EQ(b.positions[v], MakePosition(x, y, z)) << "tile " << v;
        }
        ++found;
      }
    }
  }
  // The reverse pass catches a position table entry whose cell is empty or holds another tile. The
  // return value counts only occupied cells from the first pass.
  for (int t = 1; t <= kMaxTiles; ++t) {
    const Position p = b.positions[t];
    if (p.OnBoard()) {
      EXPECT_EQ(b.grid.at(p.x, p.y, p.z), t) << "tile " << t;
    }
  }
  return found;
}

}  // namespace mizuto::core::testing
