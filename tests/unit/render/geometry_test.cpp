// The static tile lists rebuilt from the board.
#include <gtest/gtest.h>

#include "render/board_geometry.h"
#include "unit/render/board_fixtures.h"

namespace mizuto::render {
namespace {

using testing::BoardOf;

// These tests rebuild BoardGeometry from small boards and check which tiles, sides, faces and
// shadows end up in its lists. ThreeD supplies the 3D options with fixed scene factors.
// BuildBoardGeometry rewrites the same BoardGeometry on each call, so a second build must drop
// what the first one placed. Each side counts as 6 vertices, which is why counts are written as
// tiles × sides × 6. SideCount adds up the per-layer side ranges.
GeometryOptions ThreeD() {
  GeometryOptions o;
  o.factors = {1.0f, 0.0f, 1.25f};
  o.go_3d = true;
  return o;
}

int SideCount(const BoardGeometry& g) {
  int n = 0;
  for (const Range& r : g.side_ranges) n += r.count;
  return n;
}

TEST(BoardGeometryTest, ARemovedTileLeavesNothingBehind) {
  core::Board b = BoardOf({{1, 10, 10, 1}, {2, 12, 10, 1}});
  BoardGeometry g;
  BuildBoardGeometry(b, ThreeD(), g);
  ASSERT_TRUE(g.tiles[2].present);
  // Two touching tiles show 3 sides each.
  EXPECT_EQ(SideCount(g), 2 * 3 * 6);

  // A removal clears both the grid cell and the stored position, so that neither leaves the tile
  // behind.
  b.grid.at(12, 10, 1) = 0;
  b.positions[2] = {};
  BuildBoardGeometry(b, ThreeD(), g);
  EXPECT_FALSE(g.tiles[2].present);
  EXPECT_EQ(SideCount(g), 4 * 6) << "tile 1 shows its right side again";
  // The second tile's block of face vertices is zeroed, not left over from the first build.
  for (int i = 0; i < kFaceVertices; ++i) EXPECT_EQ(g.faces[kFaceVertices + i].x, 0.0f);
}

TEST(BoardGeometryTest, SidesAreGroupedByLayer) {
  const core::Board b = BoardOf({{1, 10, 10, 1}, {2, 10, 10, 3}, {3, 20, 10, 1}});
  BoardGeometry g;
  BuildBoardGeometry(b, ThreeD(), g);
  // Tile 1's sides show in full even though tile 2 covers it from above, because only neighbours
  // on the same layer hide sides.
  EXPECT_EQ(g.side_ranges[1].count, 2 * 4 * 6);
  EXPECT_EQ(g.side_ranges[2].count, 0);
  EXPECT_EQ(g.side_ranges[3].count, 4 * 6);
  // With layer 2 empty, layer 3's range starts right where layer 1's range ends.
  EXPECT_EQ(g.side_ranges[3].first, g.side_ranges[1].first + g.side_ranges[1].count);
  // Sides of layer 3 lie in front of those of layer 1.
  EXPECT_LT(g.sides[g.side_ranges[3].first].z, g.sides[g.side_ranges[1].first].z);
}

TEST(BoardGeometryTest, TwoDViewBuildsOnlyLeftAndBottomSides) {
  const core::Board b = BoardOf({{1, 10, 10, 1}});
  GeometryOptions o;
  // No 3D flag here, so the 2D view is used, with its own factors.
  o.factors = {0.1f, 0.17f, 1.25f};
  BoardGeometry g;
  BuildBoardGeometry(b, o, g);
  ASSERT_EQ(SideCount(g), 2 * 6);
  // The left side's inward normal points right, the bottom side's up.
  EXPECT_EQ(g.sides[0].nx, 1.0f);
  EXPECT_EQ(g.sides[6].ny, 1.0f);
}

TEST(BoardGeometryTest, DamagedPositionsAndExcludedTilesAreLeftOut) {
  core::Board b = BoardOf({{1, 10, 10, 1}, {2, 20, 10, 1}});
  b.positions[3] = core::MakePosition(90, -5, 9);  // never read from the grid
  b.positions[4] = core::MakePosition(14, 10, 1);  // the cell does not hold tile 4
  GeometryOptions o = ThreeD();
  // excluded holds tile numbers, and 0 fills the unused entries, so only tile 2 is left out.
  o.excluded = {2, 0, 0};
  BoardGeometry g;
  BuildBoardGeometry(b, o, g);
  EXPECT_TRUE(g.tiles[1].present);
  EXPECT_FALSE(g.tiles[2].present);
  EXPECT_FALSE(g.tiles[3].present);
  EXPECT_FALSE(g.tiles[4].present);
}

TEST(BoardGeometryTest, ShadowsFallOnlyOnFacesOfTheLayerBelow) {
  // Tile 2 straddles tile 1 and empty space to its right.
  const core::Board b = BoardOf({{1, 10, 10, 1}, {2, 11, 10, 2}});
  GeometryOptions o = ThreeD();
  BoardGeometry g;
  BuildBoardGeometry(b, o, g);
  // shadow_ranges is indexed by the layer that receives the shadow, here layer 1 under tile 2.
  const Range r = g.shadow_ranges[1];
  ASSERT_GT(r.count, 0);
  const TileBox below = LayoutTileBox(10, 10, 1, o.factors);
  for (int i = r.first; i < r.first + r.count; ++i) {
    // Every shadow vertex stays within tile 1's box in x, although tile 2 also reaches over the
    // empty space to its right.
    EXPECT_GE(g.shadows[i].x, below.centre.x - below.half.x - 1e-5f);
    EXPECT_LE(g.shadows[i].x, below.centre.x + below.half.x + 1e-5f);
    EXPECT_EQ(g.shadows[i].colour, kShadowColour);
  }
  o.spinning = true;
  BuildBoardGeometry(b, o, g);
  EXPECT_EQ(g.shadow_ranges[1].count, 0) << "no shadows while spinning";
}

TEST(BoardGeometryTest, SpinTurnsBoxesAboutTheirOwnVerticalAxis) {
  const core::Board b = BoardOf({{1, 10, 10, 1}});
  GeometryOptions o = ThreeD();
  o.spinning = true;
  o.spin_angle = 3.14159265f;  // half a turn: the face looks away
  BoardGeometry g;
  BuildBoardGeometry(b, o, g);
  const glm::vec3 c = g.tiles[1].centre;
  // After a half turn, the face lies on the back, 0.375 behind the centre, and its corner is
  // mirrored to +0.5 in x.
  EXPECT_NEAR(g.faces[0].z, c.z + 0.375f, 1e-4f);
  EXPECT_NEAR(g.faces[0].x, c.x + 0.5f, 1e-4f);
  EXPECT_NEAR(g.faces[0].nz, -1.0f, 1e-4f);
  EXPECT_FALSE(g.tiles[1].face_hidden);
}

TEST(BoardGeometryTest, FullBoardFitsTheListCapacities) {
  const core::Board b = testing::DealtPagoda();
  ASSERT_EQ(b.tiles_left, 144);
  BoardGeometry g;
  BuildBoardGeometry(b, ThreeD(), g);
  int present = 0;
  for (const TileGeometry& t : g.tiles) present += t.present ? 1 : 0;
  EXPECT_EQ(present, 144);
  // 3456 is 144 tiles × 4 sides × 6 vertices, and the shadow limit is twice that.
  EXPECT_LE(g.sides.size(), 3456u);
  EXPECT_LE(g.shadows.size(), 6912u);
}

}  // namespace
}  // namespace mizuto::render
