// The grid games' boards in the scene, from the geometry each game gives, and the cells the
// pointer designates.
#include <gtest/gtest.h>

#include "games/clicks/clicks_game.h"
#include "games/hashira/hashira_game.h"
#include "games/kumika/kumika_game.h"
#include "games/slider/slider_game.h"
#include "render/board_scene.h"
#include "render/grid_boards.h"
#include "render/grid_picking.h"

namespace mizuto::render {
namespace {

using games::GridLook;

struct View {
  const char* name;
  bool go_3d;
  CameraParams camera;
};
const View kViews[] = {{"2D", false, {}}, {"3D", true, {}}, {"3D turned", true, {81, 3, 50, 1}}};

BoardScene SceneFor(const View& v) {
  BoardScene scene;
  scene.SetGameArea({0, 40, 1024, 700});
  scene.SetView({v.go_3d, false, kSimpleCubes, true});
  scene.camera.params = v.camera;
  scene.RefreshFactors();
  SceneFrame frame;
  frame.game_running = true;
  scene.FrameMove(frame, core::Board{}, nullptr);
  return scene;
}

glm::vec2 FaceCentreOf(const BoardScene& s, const TileBox& box) {
  const glm::vec3 front = box.centre - glm::vec3(0, 0, box.half.z);
  return *ProjectToScreen(s.transforms().WorldViewProjection(), front, s.area());
}

GridLook LookOf(const games::GridGeometry& geometry, int columns, int rows) {
  GridLook look;
  look.geometry = &geometry;
  look.columns = columns;
  look.rows = rows;
  return look;
}

TEST(GridBoardsTest, EachGameLaysItsPiecesAndPlainBoxes) {
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  GridLook clicks = LookOf(games::Clicks::kGeometry, 18, 12);
  clicks.at(1, 1) = 1;
  clicks.at(18, 12) = 6;
  const GridBoard c = GridBoardOf(clicks, f, false, false);
  ASSERT_EQ(c.pieces.size(), 2u);
  EXPECT_TRUE(c.plain.empty());
  EXPECT_TRUE(c.lines.empty());
  EXPECT_EQ(c.pieces[1].piece, 5);
  EXPECT_FLOAT_EQ(c.pieces[1].box.centre.x, 0.8f * 18 - 7.7f);

  GridLook slider = LookOf(games::Slider::kGeometry, 9, 9);
  slider.at(5, 5) = 7;  // the joker
  const GridBoard s = GridBoardOf(slider, f, true, false);
  EXPECT_EQ(s.pieces.size(), 1u);
  EXPECT_EQ(s.pieces[0].piece, 6);
  EXPECT_EQ(s.plain.size(), 1u + 80u) << "the back plate and every hole";
  EXPECT_FLOAT_EQ(s.plain[1].centre.z, 0.5f);
  EXPECT_EQ(s.lines.size(), 20u) << "around and between the nine columns and rows";

  GridLook hashira = LookOf(games::Hashira::kGeometry, 6, 12);
  hashira.pieces[0] = {2.0f, 3.125f, 1, false};
  hashira.pieces[1] = {3.0f, 3.125f, 6, false};
  hashira.pieces[2] = {4.0f, 3.125f, 3, true};
  hashira.piece_count = 3;
  const GridBoard h = GridBoardOf(hashira, f, false, false);
  EXPECT_EQ(h.plain.size(), 4u) << "the frame";
  ASSERT_EQ(h.pieces.size(), 2u) << "a flashing tile on its off step is skipped";
  EXPECT_EQ(h.pieces[1].piece, 5);

  GridLook kumika = LookOf(games::Kumika::kGeometry, 8, 8);
  kumika.pieces[0] = {6.5f, 4.0f, 4, false};
  kumika.piece_count = 1;
  const GridBoard k = GridBoardOf(kumika, f, false, false);
  ASSERT_EQ(k.pieces.size(), 1u);
  EXPECT_FLOAT_EQ(k.pieces[0].box.centre.x, 5.5f * 1.1f - 4.4f) << "drawn where it is now";
}

TEST(GridBoardsTest, CellsFollowTheProjectionTable) {
  const SceneFactors f{1.0f, 0.2f, 1.25f};
  const TileBox clicks = GridCellBox(games::Clicks::kGeometry, 3, 2, false, f, 0.0f);
  EXPECT_FLOAT_EQ(clicks.centre.x, 0.8f * 3 + 0.2f - 7.7f);
  EXPECT_FLOAT_EQ(clicks.centre.y, 0.625f * (8.68f + 0.8f / 3 - 2.64f));
  EXPECT_FLOAT_EQ(clicks.half.z, 0.2475f);

  const TileBox hole = GridCellBox(games::Slider::kGeometry, 2, 3, true, f, GridLean(true, false));
  EXPECT_FLOAT_EQ(hole.centre.x, 1.6f + 0.4f - 4);
  EXPECT_FLOAT_EQ(hole.centre.y, 3.75f + 0.8f / 3 - 2.4f - 0.07f);
  EXPECT_FLOAT_EQ(hole.centre.z, 0.5f);
  EXPECT_FLOAT_EQ(GridCellBox(games::Slider::kGeometry, 2, 3, false, f, GridLean(true, true))
                      .centre.y,
                  3.75f + 0.8f / 3 - 2.4f);

  // Hashira's pieces stand in units of 32 to a cell.
  const TileBox piece = GridCellBox(games::Hashira::kGeometry, 40.0f / 32, 54.0f / 32, false, f,
                                    0.0f);
  EXPECT_FLOAT_EQ(piece.centre.x, 1.0f + 0.2f - 2);
  EXPECT_NEAR(piece.centre.y, 0.625f * (10 + 0.8f / 3 - 1.32f) - 2.5f, 1e-5f);
  const GridLook well = LookOf(games::Hashira::kGeometry, 6, 12);
  const GridBoard frame = GridBoardOf(well, f, false, false);
  ASSERT_EQ(frame.plain.size(), 4u);
  EXPECT_FLOAT_EQ(frame.plain[1].centre.y, 0.2f - 5.7f);
  EXPECT_FLOAT_EQ(frame.plain[2].half.y, 5.0f);

  const TileBox kumika = GridCellBox(games::Kumika::kGeometry, 1, 8, false, f, 0.0f);
  EXPECT_FLOAT_EQ(kumika.centre.x, -4.4f);
  EXPECT_FLOAT_EQ(kumika.centre.y, 7 * 1.1f - 3.9f);
}

TEST(GridBoardsTest, TheSliderPlateCoversEveryCellWithAMargin) {
  for (const bool go_3d : {false, true}) {
    const SceneFactors f{1.0f, go_3d ? 0.0f : 0.17f, 1.25f};
    const GridLook slider = LookOf(games::Slider::kGeometry, 9, 9);
    const GridBoard board = GridBoardOf(slider, f, go_3d, false);
    const TileBox& plate = board.plain[0];
    EXPECT_FLOAT_EQ(plate.centre.z, go_3d ? 0.65f : 0.11f);
    for (const int cell : {1, 9}) {
      const TileBox box = GridCellBox(games::Slider::kGeometry, cell, cell, true, f,
                                      GridLean(go_3d, false));
      EXPECT_LT(plate.centre.x - plate.half.x, box.centre.x - box.half.x) << go_3d;
      EXPECT_GT(plate.centre.x + plate.half.x, box.centre.x + box.half.x) << go_3d;
      EXPECT_LT(plate.centre.y - plate.half.y, box.centre.y - box.half.y) << go_3d;
      EXPECT_GT(plate.centre.y + plate.half.y, box.centre.y + box.half.y) << go_3d;
    }
  }
}

TEST(GridBoardsTest, AHashiraPieceAboveTheWellShowsOnlyBelowItsTop) {
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  GridLook well = LookOf(games::Hashira::kGeometry, 6, 12);
  well.pieces[0] = {2.0f, -0.5f, 1, false};  // half above the well
  well.pieces[1] = {2.0f, -2.0f, 2, false};  // wholly above
  well.pieces[2] = {2.0f, 1.0f, 3, false};   // inside
  well.piece_count = 3;
  const GridBoard board = GridBoardOf(well, f, false, false);
  ASSERT_EQ(board.pieces.size(), 2u);
  EXPECT_NEAR(board.pieces[0].face_cut, 0.5f, 1e-4f);
  const TileBox top = GridCellBox(games::Hashira::kGeometry, 0, 0, false, f, 0.0f);
  EXPECT_NEAR(board.pieces[0].box.centre.y + board.pieces[0].box.half.y,
              top.centre.y + top.half.y, 1e-5f);
  EXPECT_EQ(board.pieces[1].face_cut, 0.0f);
}

TEST(GridPickingTest, FacesDesignateOnlyCellsHoldingATile) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    GridLook look = LookOf(games::Clicks::kGeometry, 18, 12);
    for (int c = 1; c <= 18; ++c) {
      for (int r = 1; r <= 12; ++r) look.at(c, r) = (c + r) % 3 == 0 ? 0 : 2;
    }
    for (int c = 1; c <= 18; ++c) {
      for (int r = 1; r <= 12; ++r) {
        const glm::vec2 p =
            FaceCentreOf(s, GridCellBox(*look.geometry, c, r, false, s.factors(), 0.0f));
        const auto picked = PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), p);
        if (look.at(c, r) == 0) {
          EXPECT_FALSE(picked) << v.name << " " << c << "," << r;
        } else {
          EXPECT_EQ(picked, (GridCell{c, r})) << v.name;
        }
      }
    }
    EXPECT_FALSE(PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), {2.0f, 45.0f}));
    EXPECT_FALSE(PickGridPair(look, s.factors(), m, s.area(), {512.0f, 400.0f}))
        << "pairs are for boards picked on their plane";
  }
}

TEST(GridPickingTest, HolesAreDesignatedAfterThePieces) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    GridLook look = LookOf(games::Slider::kGeometry, 9, 9);
    look.at(3, 7) = 3;
    look.at(4, 7) = 1;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        const bool hole = look.at(i, j) == 0;
        const TileBox box =
            GridCellBox(*look.geometry, i, j, hole, s.factors(), GridLean(v.go_3d, false));
        const auto picked =
            PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), FaceCentreOf(s, box));
        EXPECT_EQ(picked, (GridCell{i, j})) << v.name << " " << i << "," << j;
      }
    }
  }
}

TEST(GridPickingTest, OnThePlaneCellCentresDesignateTheirCellAndEdgesTheirPair) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    const GridLook look = LookOf(games::Kumika::kGeometry, 8, 8);
    const TileBox a = GridCellBox(*look.geometry, 3, 5, false, s.factors(), 0.0f);
    const TileBox b = GridCellBox(*look.geometry, 4, 5, false, s.factors(), 0.0f);
    EXPECT_EQ(PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), FaceCentreOf(s, a)),
              (GridCell{3, 5}))
        << v.name;
    EXPECT_FALSE(PickGridPair(look, s.factors(), m, s.area(), FaceCentreOf(s, a))) << v.name;
    TileBox edge = a;
    edge.centre = a.centre + 0.45f * (b.centre - a.centre);  // just before the shared edge
    EXPECT_EQ(PickGridPair(look, s.factors(), m, s.area(), FaceCentreOf(s, edge)),
              (std::pair{GridCell{3, 5}, GridCell{4, 5}}))
        << v.name;
  }
}

TEST(GridPickingTest, RegionsOnTheBoardPlane) {
  using Pair = std::pair<GridCell, GridCell>;
  struct Case {
    glm::vec2 at;
    std::optional<Pair> pair;
  };
  const Case cases[] = {
      {{3.0f, 3.0f}, std::nullopt},                 // middle of a cell
      {{3.4f, 3.1f}, Pair{{3, 3}, {4, 3}}},   // near the right edge
      {{3.1f, 2.6f}, Pair{{3, 3}, {3, 2}}},   // near the bottom edge
      {{2.55f, 3.0f}, Pair{{3, 3}, {2, 3}}},  // just past the left edge
      {{8.4f, 5.0f}, std::nullopt},                 // right edge of the board
      {{1.0f, 0.6f}, std::nullopt},                 // bottom edge of the board
      {{0.4f, 4.0f}, std::nullopt},                 // off the board
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlanePairAt(c.at, 8, 8, 0.2f), c.pair) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(PlaneCellAt({8.4f, 1.0f}, 8, 8), (GridCell{8, 1}));
  EXPECT_FALSE(PlaneCellAt({8.6f, 1.0f}, 8, 8));
}

}  // namespace
}  // namespace mizuto::render
