// The grid games' boards in the scene and the cells the pointer designates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/board_scene.h"
#include "render/grid_boards.h"
#include "render/grid_picking.h"

namespace mizuto::render {
namespace {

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

TEST(GridBoardsTest, EachGameLaysItsPiecesAndPlainBoxes) {
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  ClicksGrid clicks{};
  clicks[0][0] = 1;
  clicks[17][11] = 6;
  const GridBoard c = ClicksBoard(clicks, f);
  ASSERT_EQ(c.pieces.size(), 2u);
  EXPECT_TRUE(c.plain.empty());
  EXPECT_EQ(c.pieces[1].piece, 5);
  EXPECT_FLOAT_EQ(c.pieces[1].box.centre.x, 0.8f * 18 - 7.7f);

  SliderGrid slider{};
  slider[4][4] = 7;  // the joker
  const GridBoard s = SliderBoard(slider, f, true, false);
  EXPECT_EQ(s.pieces.size(), 1u);
  EXPECT_EQ(s.pieces[0].piece, 6);
  EXPECT_EQ(s.plain.size(), 1u + 80u) << "the back plate and every hole";
  EXPECT_FLOAT_EQ(s.plain[1].centre.z, 0.5f);
  EXPECT_EQ(s.lines.size(), 2u * 10u) << "ten lines across and ten down";

  std::vector<HashiraTile> hashira = {
      {64, 100, 0, false}, {96, 100, 5, false}, {128, 100, 2, true}};
  const GridBoard h = HashiraBoard(hashira, f);
  EXPECT_EQ(h.plain.size(), 4u);
  ASSERT_EQ(h.pieces.size(), 2u) << "a flashing tile on its off step is skipped";
  EXPECT_EQ(h.pieces[1].piece, 5);

  KumikaGrid kumika{};
  kumika[2][3] = {4, 1.5f, -0.5f};
  const GridBoard k = KumikaBoard(kumika, f);
  ASSERT_EQ(k.pieces.size(), 1u);
  EXPECT_EQ(k.pieces[0].box.centre, glm::vec3(1.5f, -0.5f, 0.0f)) << "drawn where it is now";
}

// Lines run along every cell edge, in front of the empty cells and behind the pieces.
TEST(GridBoardsTest, SliderLinesRunAlongTheCellEdgesBetweenHolesAndPieces) {
  for (const bool go_3d : {false, true}) {
    SCOPED_TRACE(go_3d ? "3D" : "2D");
    const SceneFactors f{go_3d ? 1.0f : 0.1f, 0.17f, 1.25f};
    const GridBoard board = SliderBoard(SliderGrid{}, f, go_3d, false);
    const TileBox hole = SliderCell(4, 6, true, f, go_3d, false);
    const TileBox piece = SliderCell(4, 6, false, f, go_3d, false);
    const TileBox& plate = board.plain.front();
    int left_edges = 0;
    int top_edges = 0;
    for (const TileBox& line : board.lines) {
      EXPECT_LT(line.centre.z, hole.centre.z - hole.half.z);
      EXPECT_LT(line.centre.z, plate.centre.z - plate.half.z);
      EXPECT_GT(line.centre.z, piece.centre.z - piece.half.z);
      EXPECT_LT(std::min(line.half.x, line.half.y), 0.05f) << "thin";
      if (std::abs(line.centre.x - (hole.centre.x - hole.half.x)) < 1e-4f) ++left_edges;
      if (std::abs(line.centre.y - (hole.centre.y + hole.half.y)) < 1e-4f) ++top_edges;
    }
    EXPECT_EQ(left_edges, 1);
    EXPECT_EQ(top_edges, 1);
  }
}

// A piece above the well's top shows only its part below it, with the lower part of its face.
TEST(GridBoardsTest, HashiraPiecesAboveTheWellAreCutAtItsTop) {
  const SceneFactors f{1.0f, 0.17f, 1.25f};
  const TileBox row0 = HashiraPiece(64, 0, f);
  const float well_top = row0.centre.y + row0.half.y;
  struct Case {
    float py;
    bool shown;
    float face_cut;
  };
  const Case cases[] = {
      {64, true, 0.0f}, {0, true, 0.0f}, {-16, true, 0.5f}, {-32, false, 0.0f}, {-96, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.py);
    const GridBoard board = HashiraBoard({{64, c.py, 2, false}}, f);
    ASSERT_EQ(board.pieces.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    const GridPiece& piece = board.pieces[0];
    const TileBox whole = HashiraPiece(64, c.py, f);
    EXPECT_LE(piece.box.centre.y + piece.box.half.y, well_top + 1e-5f);
    EXPECT_NEAR(piece.box.centre.y - piece.box.half.y, whole.centre.y - whole.half.y, 1e-5f);
    EXPECT_NEAR(piece.face_cut, c.face_cut, 1e-4f);
  }
}

TEST(GridPickingTest, ClicksDesignatesOnlyCellsHoldingATile) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    ClicksGrid grid{};
    for (int c = 1; c <= kClicksColumns; ++c) {
      for (int r = 1; r <= kClicksRows; ++r) grid[c - 1][r - 1] = (c + r) % 3 == 0 ? 0 : 2;
    }
    for (int c = 1; c <= kClicksColumns; ++c) {
      for (int r = 1; r <= kClicksRows; ++r) {
        const glm::vec2 p = FaceCentreOf(s, ClicksCell(c, r, s.factors()));
        const auto picked = PickClicksCell(grid, s.factors(), m, s.area(), p);
        if (grid[c - 1][r - 1] == 0) {
          EXPECT_FALSE(picked) << v.name << " " << c << "," << r;
        } else {
          EXPECT_EQ(picked, (GridCell{c, r})) << v.name;
        }
      }
    }
    EXPECT_FALSE(PickClicksCell(grid, s.factors(), m, s.area(), {2.0f, 45.0f}));
  }
}

TEST(GridPickingTest, SliderDesignatesOccupiedCellsAndHoles) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    SliderGrid grid{};
    grid[2][6] = 3;
    grid[3][6] = 1;
    for (int i = 1; i <= kSliderSize; ++i) {
      for (int j = 1; j <= kSliderSize; ++j) {
        const bool hole = grid[i - 1][j - 1] == 0;
        const TileBox box = SliderCell(i, j, hole, s.factors(), v.go_3d, false);
        const auto picked =
            PickSliderCell(grid, s.factors(), v.go_3d, false, m, s.area(), FaceCentreOf(s, box));
        EXPECT_EQ(picked, (GridCell{i, j})) << v.name << " " << i << "," << j;
      }
    }
  }
}

TEST(GridPickingTest, KumikaCellCentresDesignateTheirCellAndEdgesTheirPair) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    const TileBox a = KumikaCell(3, 5, s.factors()), b = KumikaCell(4, 5, s.factors());
    EXPECT_EQ(PickKumikaCell(s.factors(), m, s.area(), FaceCentreOf(s, a)), (GridCell{3, 5}))
        << v.name;
    EXPECT_FALSE(PickKumikaPair(s.factors(), m, s.area(), FaceCentreOf(s, a))) << v.name;
    TileBox edge = a;
    edge.centre = a.centre + 0.45f * (b.centre - a.centre);  // just before the shared edge
    EXPECT_EQ(PickKumikaPair(s.factors(), m, s.area(), FaceCentreOf(s, edge)),
              (KumikaPair{{3, 5}, {4, 5}}))
        << v.name;
  }
}

TEST(GridPickingTest, KumikaRegionsOnTheBoardPlane) {
  struct Case {
    glm::vec2 at;
    std::optional<KumikaPair> pair;
  };
  const Case cases[] = {
      {{3.0f, 3.0f}, std::nullopt},                 // middle of a cell
      {{3.4f, 3.1f}, KumikaPair{{3, 3}, {4, 3}}},   // near the right edge
      {{3.1f, 2.6f}, KumikaPair{{3, 3}, {3, 2}}},   // near the bottom edge
      {{2.55f, 3.0f}, KumikaPair{{3, 3}, {2, 3}}},  // just past the left edge
      {{8.4f, 5.0f}, std::nullopt},                 // right edge of the board
      {{1.0f, 0.6f}, std::nullopt},                 // bottom edge of the board
      {{0.4f, 4.0f}, std::nullopt},                 // off the board
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KumikaPairAt(c.at), c.pair) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(KumikaCellAt({8.4f, 1.0f}), (GridCell{8, 1}));
  EXPECT_FALSE(KumikaCellAt({8.6f, 1.0f}));
}

}  // namespace
}  // namespace mizuto::render
