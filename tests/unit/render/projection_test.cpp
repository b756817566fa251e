// Scene factors, the projection table of layout boards, tile boxes and the grid games' cells.
#include <gtest/gtest.h>

#include "render/board_projection.h"
#include "render/scene_factors.h"

namespace mizuto::render {
namespace {

// One view with the depth scale and emphasis shift it must produce.
struct FactorCase {
  const char* name;
  ViewSettings view;
  float depth;
  float emphasis;
};

TEST(SceneFactorsTest, DepthAndEmphasisFollowViewAndModel) {
  // The flat view always gives 0.1 and 0.17, whatever the other settings are; 3D gives depth 1,
  // with an emphasis of 0.2 only for emphasized cubes, or for emphasized models in a grid game.
  const FactorCase cases[] = {
      {"2D", {false, false, kSimpleCubes, false}, 0.1f, 0.17f},
      {"2D ignores emphasis and models", {false, true, 30, false}, 0.1f, 0.17f},
      {"3D plain", {true, false, kSimpleCubes, false}, 1.0f, 0.0f},
      {"3D emphasized cubes", {true, true, kSimpleCubes, false}, 1.0f, 0.2f},
      {"3D emphasized models", {true, true, 15, false}, 1.0f, 0.0f},
      {"3D emphasized models in a grid game", {true, true, 15, true}, 1.0f, 0.2f},
  };
  for (const FactorCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(DepthScale(c.view), c.depth);
    EXPECT_FLOAT_EQ(EmphasisShift(c.view), c.emphasis);
  }
}

TEST(SceneFactorsTest, TileAspectFoldsAreaShapeAndCellShape) {
  // The area shape is divided by 1.33 and then multiplied by the cell's height over its width:
  // 1330 by 1000 cancels to 1, leaving 50 / 40 = 1.25.
  EXPECT_NEAR(TileAspect(1024, 768, 64, 80), (1024.0f / 768.0f) / 1.33f * 1.25f, 1e-5f);
  EXPECT_NEAR(TileAspect(1330, 1000, 40, 50), 1.25f, 1e-5f);
  // Degenerate cells and areas fall back instead of dividing by zero.
  EXPECT_NEAR(TileAspect(1330, 1000, 1, 50), 1.25f, 1e-5f);
  EXPECT_NEAR(TileAspect(1330, 1000, 0, 0), 1.25f, 1e-5f);
  // A zero area height behaves as a height of 1: 133 / 1 / 1.33 × 40 / 40 = 100.
  EXPECT_NEAR(TileAspect(133, 0, 40, 40), 100.0f, 1e-3f);
}

TEST(BoardToSceneTest, CubesAndTheThreeDViewFollowTheFirstRow) {
  const SceneFactors f{0.1f, 0.17f, 1.25f};
  // Worked values: x = (5 + 1.02 - 17) / 2 = -5.49 and y = 6 × 1.25 / 2 + 0.51 = 4.26, so each
  // layer shifts the tile by twice the emphasis in x and once in y.
  const glm::vec3 p = BoardToScene(5, 4, 3, f);
  EXPECT_FLOAT_EQ(p.x, (5 + 2 * 0.17f * 3 - 17) / 2);
  EXPECT_FLOAT_EQ(p.y, (10 - 4) * 1.25f / 2 + 0.17f * 3);
  EXPECT_FLOAT_EQ(p.z, -0.75f * 2 * 0.1f);
  // The board is centred: the middle anchor of layer 1 sits on the axis in the plain 3D view.
  const glm::vec3 centre = BoardToScene(17, 10, 1, {1.0f, 0.0f, 1.0f});
  EXPECT_FLOAT_EQ(centre.x, 0.0f);
  EXPECT_FLOAT_EQ(centre.y, 0.0f);
  EXPECT_FLOAT_EQ(centre.z, 0.0f);
}

TEST(BoardToSceneTest, RealisticModelsInTwoDFollowTheSecondRow) {
  const SceneFactors f{0.1f, 0.17f, 1.25f};
  // The row for realistic models: x moves 0.4 per layer, y gains 0.27 per layer less 0.25, and z
  // leans with x / 20, e.g. z = -0.27 - 0.15 = -0.42 here.
  const glm::vec3 p = BoardToScene(5, 4, 3, f, true);
  const float x = (5 + 0.4f * 3 - 17) / 2;
  EXPECT_FLOAT_EQ(p.x, x);
  EXPECT_FLOAT_EQ(p.y, (10 - 4) * 1.25f / 2 + 0.27f * 3 - 0.25f);
  EXPECT_FLOAT_EQ(p.z, x / 20 - 3.75f * 2 * 0.1f);
}

TEST(TileBoxTest, NeighboursTwoCellsApartTouchAndLayersStack) {
  const SceneFactors f{1.0f, 0.0f, 1.3f};
  // Boxes two board units apart meet edge to edge, so a tile spans two anchor steps in each
  // direction.
  const TileBox a = LayoutTileBox(5, 5, 1, f);
  const TileBox right = LayoutTileBox(7, 5, 1, f);
  const TileBox below = LayoutTileBox(5, 7, 1, f);
  const TileBox above = LayoutTileBox(5, 5, 2, f);
  EXPECT_FLOAT_EQ(a.centre.x + a.half.x, right.centre.x - right.half.x);
  EXPECT_FLOAT_EQ(a.centre.y - a.half.y, below.centre.y + below.half.y);
  // Z grows away from the viewer: the upper layer's back touches the lower layer's front.
  EXPECT_FLOAT_EQ(above.centre.z + above.half.z, a.centre.z - a.half.z);
}

TEST(TileBoxTest, BackFaceSlidesDownAndLeftInTheTwoDView) {
  const SceneFactors flat{0.1f, 0.17f, 1.25f};
  const BoxCorners c = MakeBoxCorners(LayoutTileBox(5, 5, 1, flat), flat);
  for (int i = 0; i < 4; ++i) {
    // In the flat view, the back corners sit 0.169 left of and 0.171 below the front ones and lie
    // farther from the viewer; with depth 1 and no emphasis they line up exactly.
    EXPECT_NEAR(c.back[i].x - c.front[i].x, 0.001f - 0.17f, 1e-5f);
    EXPECT_NEAR(c.back[i].y - c.front[i].y, -0.001f - 0.17f, 1e-5f);
    EXPECT_GT(c.back[i].z, c.front[i].z);
  }
  const SceneFactors deep{1.0f, 0.0f, 1.25f};
  const BoxCorners d = MakeBoxCorners(LayoutTileBox(5, 5, 1, deep), deep);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(d.back[i].x, d.front[i].x);
    EXPECT_FLOAT_EQ(d.back[i].y, d.front[i].y);
  }
  // Strip order: top-left, top-right, bottom-left, bottom-right.
  EXPECT_LT(c.front[0].x, c.front[1].x);
  EXPECT_GT(c.front[0].y, c.front[2].y);
}

// The plate shows all round every cell, also those of the last column and row.
TEST(GridCellsTest, TheSliderPlateCoversEveryCellWithAMargin) {
  struct View {
    const char* name;
    SceneFactors f;
    bool go_3d;
    bool emphasize_3d;
  };
  const View views[] = {{"2D", {0.1f, 0.17f, 1.25f}, false, false},
                        {"3D", {1.0f, 0.0f, 1.25f}, true, false},
                        {"3D emphasized", {1.0f, 0.2f, 1.25f}, true, true}};
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    // For every cell of a 9 by 9 grid, both with and without a hole, the plate must reach at least
    // 0.1 beyond each edge in every view.
    const TileBox plate = SliderBackPlate(v.f, v.go_3d, v.emphasize_3d);
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        for (const bool hole : {false, true}) {
          const TileBox cell = SliderCell(i, j, hole, v.f, v.go_3d, v.emphasize_3d);
          EXPECT_GE(cell.centre.x - cell.half.x - (plate.centre.x - plate.half.x), 0.1f);
          EXPECT_GE(plate.centre.x + plate.half.x - (cell.centre.x + cell.half.x), 0.1f);
          EXPECT_GE(cell.centre.y - cell.half.y - (plate.centre.y - plate.half.y), 0.1f);
          EXPECT_GE(plate.centre.y + plate.half.y - (cell.centre.y + cell.half.y), 0.1f);
        }
      }
    }
  }
}

TEST(GridCellsTest, CellsFollowTheTable) {
  const SceneFactors f{1.0f, 0.2f, 1.25f};
  const TileBox clicks = ClicksCell(3, 2, f);
  // Worked value: x = 2.4 + 0.2 - 7.7 = -5.1.
  EXPECT_FLOAT_EQ(clicks.centre.x, 0.8f * 3 + 0.2f - 7.7f);
  EXPECT_FLOAT_EQ(clicks.centre.y, 0.625f * (8.68f + 0.8f / 3 - 2.64f));
  EXPECT_FLOAT_EQ(clicks.half.z, 0.2475f);

  // The hole cell, built without emphasis, sits 0.07 lower than the plain cell built with emphasis
  // and stands at z 0.5; the plate's z is 0.11 flat and 0.65 in 3D.
  const TileBox hole = SliderCell(2, 3, true, f, true, false);
  EXPECT_FLOAT_EQ(hole.centre.x, 1.6f + 0.4f - 4);
  EXPECT_FLOAT_EQ(hole.centre.y, 3.75f + 0.8f / 3 - 2.4f - 0.07f);
  EXPECT_FLOAT_EQ(hole.centre.z, 0.5f);
  EXPECT_FLOAT_EQ(SliderCell(2, 3, false, f, true, true).centre.y, 3.75f + 0.8f / 3 - 2.4f);
  EXPECT_FLOAT_EQ(SliderBackPlate(f, false, false).centre.z, 0.11f);
  EXPECT_FLOAT_EQ(SliderBackPlate(f, true, false).centre.z, 0.65f);

  // Worked value: the piece at (40, 54) centres at x = -0.8.
  const TileBox piece = HashiraPiece(40, 54, f);
  EXPECT_FLOAT_EQ(piece.centre.x, 1.0f + 0.2f - 2);
  EXPECT_FLOAT_EQ(piece.centre.y, 0.625f * (10 + 0.8f / 3 - 1.32f) - 2.5f);
  EXPECT_FLOAT_EQ(HashiraFrame(HashiraFramePart::kBottom, f).centre.y, 0.2f - 5.7f);
  EXPECT_FLOAT_EQ(HashiraFrame(HashiraFramePart::kLeft, f).half.y, 5.0f);

  // Worked value: cell (1, 8) centres at y = 7.7 - 3.9 = 3.8.
  const TileBox kumika = KumikaCell(1, 8, f);
  EXPECT_FLOAT_EQ(kumika.centre.x, -4.4f);
  EXPECT_FLOAT_EQ(kumika.centre.y, 7 * 1.1f - 3.9f);
}

}  // namespace
}  // namespace mizuto::render
