// Side and face culling of layout tiles from their neighbours.
#include <gtest/gtest.h>

#include "render/tile_culling.h"
#include "unit/render/board_fixtures.h"

namespace mizuto::render {
namespace {

using testing::BoardOf;

// These tests build small boards with BoardOf and check which sides SidesShown leaves visible and
// when FaceHidden drops a tile's face. A tile spans two grid units, so a neighbour two units away
// touches it. A neighbour shifted one unit along the other axis covers only half of that side.
// VisibleSides lists right, left, top and bottom in that order, as the neighbour cases show, and a
// smaller y lies above. SidesShown takes the 3D flag followed by the spin flag.
TEST(SideCullingTest, LoneTileShowsEverySideItsViewHas) {
  const core::Board b = BoardOf({{1, 10, 10, 1}});
  EXPECT_EQ(SidesShown(b.grid, 10, 10, 1, true, false), (VisibleSides{true, true, true, true}));
  // The 2D view has only left and bottom sides.
  EXPECT_EQ(SidesShown(b.grid, 10, 10, 1, false, false), (VisibleSides{false, true, false, true}));
}

// One arrangement of neighbours around tile 1 at (10, 10, 1), together with the sides that must
// stay visible.
struct NeighbourCase {
  const char* name;
  std::initializer_list<testing::Placed> neighbours;
  VisibleSides shown;  // in the 3D view
};

TEST(SideCullingTest, NeighboursHideTheSidesTheyCover) {
  const NeighbourCase cases[] = {
      {"level neighbour on the right", {{2, 12, 10, 1}}, {false, true, true, true}},
      {"level neighbour on the left", {{2, 8, 10, 1}}, {true, false, true, true}},
      {"one half-row neighbour keeps the side", {{2, 12, 9, 1}}, {true, true, true, true}},
      {"half-row neighbours on both halves hide it",
       {{2, 12, 9, 1}, {3, 12, 11, 1}},
       {false, true, true, true}},
      {"level neighbour above", {{2, 10, 8, 1}}, {true, true, false, true}},
      {"level neighbour below", {{2, 10, 12, 1}}, {true, true, true, false}},
      {"half-column neighbours below on both halves",
       {{2, 9, 12, 1}, {3, 11, 12, 1}},
       {true, true, true, false}},
      {"a neighbour on another layer hides nothing", {{2, 12, 10, 2}}, {true, true, true, true}},
  };
  for (const NeighbourCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh board, so the neighbours of one case never carry over into the next.
    core::Board b = BoardOf({{1, 10, 10, 1}});
    for (const auto& n : c.neighbours) b.Place(n.tile, core::MakePosition(n.x, n.y, n.z));
    EXPECT_EQ(SidesShown(b.grid, 10, 10, 1, true, false), c.shown);
  }
}

TEST(SideCullingTest, TheSpinShowsEverySide) {
  const core::Board b = BoardOf({{1, 10, 10, 1}, {2, 12, 10, 1}, {3, 8, 10, 1}});
  // While spinning, all four sides show, even in the 2D view and with touching neighbours on both
  // sides.
  EXPECT_EQ(SidesShown(b.grid, 10, 10, 1, false, true), (VisibleSides{true, true, true, true}));
}

TEST(SideCullingTest, TilesOnTheEdgeOfThePlayAreaReadOnlyTheMargin) {
  const core::Board b = BoardOf({{1, 1, 1, 1}, {2, 34, 20, 5}});
  // Tiles in the lowest and highest corners of the play area still get every side, because the
  // cells they read beyond the area hold no tiles.
  EXPECT_EQ(SidesShown(b.grid, 1, 1, 1, true, false), (VisibleSides{true, true, true, true}));
  EXPECT_EQ(SidesShown(b.grid, 34, 20, 5, true, false), (VisibleSides{true, true, true, true}));
}

TEST(FaceCullingTest, CoveredFaceWithSymmetricNeighbourhoodIsHidden) {
  const core::Board covered = BoardOf({{1, 10, 10, 1}, {2, 10, 10, 2}});
  EXPECT_TRUE(FaceHidden(covered.grid, 10, 10, 1, true));
  EXPECT_FALSE(FaceHidden(covered.grid, 10, 10, 1, false)) << "models never cull faces";
  // The upper tile has nothing over it, so its face is kept.
  EXPECT_FALSE(FaceHidden(covered.grid, 10, 10, 2, true)) << "nothing above";

  // A half-row neighbour on one side breaks the symmetry the culling relies on.
  const core::Board lopsided = BoardOf({{1, 10, 10, 1}, {2, 10, 10, 2}, {3, 8, 9, 1}});
  EXPECT_FALSE(FaceHidden(lopsided.grid, 10, 10, 1, true));
  // A tile straddling the one below does not count as straight above.
  const core::Board straddled = BoardOf({{1, 10, 10, 1}, {2, 11, 10, 2}});
  // Tile 2 at x 11 sits one unit off, so it does not count as straight above tile 1.
  EXPECT_FALSE(FaceHidden(straddled.grid, 10, 10, 1, true));
}

TEST(FaceCullingTest, LayerFiveAlwaysDrawsItsFace) {
  const core::Board b = BoardOf({{1, 10, 10, 5}});
  EXPECT_FALSE(FaceHidden(b.grid, 10, 10, 5, true));
}

}  // namespace
}  // namespace mizuto::render
