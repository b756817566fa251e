// The grid games' boards in the scene, from the geometry each game gives, and the cells the
// pointer designates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

// These tests check how the grid games' boards become boxes in the scene, and how a point on the
// screen is turned back into a cell. GridBoardOf turns a GridLook into piece boxes, plain boxes
// and lines. A GridLook is a game's static geometry plus either cell contents or free-standing
// pieces. GridCellBox gives the box of one cell under the scene factors and a lean. The picking
// tests build a real BoardScene for each of three views, project each cell's front-face centre to
// the screen, and expect PickGridCell or PickGridPair to name that cell. PlanePairAt and
// PlaneCellAt are checked directly in board-plane coordinates.
struct View {
  const char* name;
  bool go_3d;
  CameraParams camera;
};
// The 2D view, the default 3D view, and a 3D view whose camera has been turned and rolled.
const View kViews[] = {{"2D", false, {}}, {"3D", true, {}}, {"3D turned", true, {81, 3, 50, 1}}};

BoardScene SceneFor(const View& v) {
  BoardScene scene;
  scene.SetGameArea({0, 40, 1024, 700});
  scene.SetView({v.go_3d, false, kSimpleCubes, true});
  // The camera params are set before RefreshFactors and FrameMove, so the transforms the tests
  // read come from this view.
  scene.camera.params = v.camera;
  scene.RefreshFactors();
  SceneFrame frame;
  frame.game_running = true;
  // One frame on an empty board with a game running computes the scene's matrices.
  scene.FrameMove(frame, core::Board{}, nullptr);
  return scene;
}

glm::vec2 FaceCentreOf(const BoardScene& s, const TileBox& box) {
  // The front face lies at the smaller z, which is the side toward the viewer.
  const glm::vec3 front = box.centre - glm::vec3(0, 0, box.half.z);
  return *ProjectToScreen(s.transforms().WorldViewProjection(), front, s.area());
}

// The look keeps only a pointer to the geometry, which the games hold as static kGeometry.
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
  // Stored cell values are one above the piece numbers, so 6 becomes piece 5.
  clicks.at(18, 12) = 6;
  const GridBoard c = GridBoardOf(clicks, f, false, false);
  ASSERT_EQ(c.pieces.size(), 2u);
  EXPECT_TRUE(c.plain.empty());
  EXPECT_TRUE(c.lines.empty());
  EXPECT_EQ(c.pieces[1].piece, 5);
  // Clicks columns are spaced 0.8 apart and shifted by 7.7, so column 18 lies at 14.4 − 7.7 = 6.7.
  EXPECT_FLOAT_EQ(c.pieces[1].box.centre.x, 0.8f * 18 - 7.7f);

  GridLook slider = LookOf(games::Slider::kGeometry, 9, 9);
  slider.at(5, 5) = 7;  // the joker
  const GridBoard s = GridBoardOf(slider, f, true, false);
  EXPECT_EQ(s.pieces.size(), 1u);
  EXPECT_EQ(s.pieces[0].piece, 6);
  // An empty slider cell becomes a hole box. With one of the 81 cells taken, there are 80 holes
  // after the plate.
  EXPECT_EQ(s.plain.size(), 1u + 80u) << "the back plate and every hole";
  EXPECT_FLOAT_EQ(s.plain[1].centre.z, 0.5f);
  // Ten lines along the columns and ten along the rows.
  EXPECT_EQ(s.lines.size(), 20u) << "around and between the nine columns and rows";

  GridLook hashira = LookOf(games::Hashira::kGeometry, 6, 12);
  hashira.pieces[0] = {2.0f, 3.125f, 1, false};
  hashira.pieces[1] = {3.0f, 3.125f, 6, false};
  // The last field set to true skips this piece, and the existing message calls that the flashing
  // tile's off step.
  hashira.pieces[2] = {4.0f, 3.125f, 3, true};
  hashira.piece_count = 3;
  const GridBoard h = GridBoardOf(hashira, f, false, false);
  EXPECT_EQ(h.plain.size(), 4u) << "the frame";
  ASSERT_EQ(h.pieces.size(), 2u) << "a flashing tile on its off step is skipped";
  EXPECT_EQ(h.pieces[1].piece, 5);

  GridLook kumika = LookOf(games::Kumika::kGeometry, 8, 8);
  // A free piece may stand between cells, as here at column 6.5.
  kumika.pieces[0] = {6.5f, 4.0f, 4, false};
  kumika.piece_count = 1;
  const GridBoard k = GridBoardOf(kumika, f, false, false);
  ASSERT_EQ(k.pieces.size(), 1u);
  // Kumika cells are 1.1 apart starting at -4.4 for column 1, so column 6.5 lies at 5.5 × 1.1 −
  // 4.4 = 1.65.
  EXPECT_FLOAT_EQ(k.pieces[0].box.centre.x, 5.5f * 1.1f - 4.4f) << "drawn where it is now";
}

TEST(GridBoardsTest, CellsFollowTheProjectionTable) {
  const SceneFactors f{1.0f, 0.2f, 1.25f};
  const TileBox clicks = GridCellBox(games::Clicks::kGeometry, 3, 2, false, f, 0.0f);
  // The scene factors' second member, 0.2, is added to x on top of the 0.8 column spacing.
  EXPECT_FLOAT_EQ(clicks.centre.x, 0.8f * 3 + 0.2f - 7.7f);
  EXPECT_FLOAT_EQ(clicks.centre.y, 0.625f * (8.68f + 0.8f / 3 - 2.64f));
  EXPECT_FLOAT_EQ(clicks.half.z, 0.2475f);

  const TileBox hole = GridCellBox(games::Slider::kGeometry, 2, 3, true, f, GridLean(true, false));
  // The plate tests show that the last argument is the lean that GridLean chooses for the view.
  EXPECT_FLOAT_EQ(hole.centre.x, 1.6f + 0.4f - 4);
  EXPECT_FLOAT_EQ(hole.centre.y, 3.75f + 0.8f / 3 - 2.4f - 0.07f);
  EXPECT_FLOAT_EQ(hole.centre.z, 0.5f);
  // Without the extra 0.07 the y is the same, so only the hole call with the plain 3D lean is
  // lowered.
  EXPECT_FLOAT_EQ(
      GridCellBox(games::Slider::kGeometry, 2, 3, false, f, GridLean(true, true)).centre.y,
      3.75f + 0.8f / 3 - 2.4f);

  // Hashira's pieces stand in units of 32 to a cell.
  const TileBox piece =
      GridCellBox(games::Hashira::kGeometry, 40.0f / 32, 54.0f / 32, false, f, 0.0f);
  // Column 1.25 gives 1.25 × 0.8 = 1.0, then plus 0.2 and minus 2.
  EXPECT_FLOAT_EQ(piece.centre.x, 1.0f + 0.2f - 2);
  EXPECT_NEAR(piece.centre.y, 0.625f * (10 + 0.8f / 3 - 1.32f) - 2.5f, 1e-5f);
  const GridLook well = LookOf(games::Hashira::kGeometry, 6, 12);
  const GridBoard frame = GridBoardOf(well, f, false, false);
  ASSERT_EQ(frame.plain.size(), 4u);
  // The well's frame is four plain boxes. The second box sits at 0.2 − 5.7 = -5.5, and the third
  // is 5 units tall on each side of its centre.
  EXPECT_FLOAT_EQ(frame.plain[1].centre.y, 0.2f - 5.7f);
  EXPECT_FLOAT_EQ(frame.plain[2].half.y, 5.0f);

  const TileBox kumika = GridCellBox(games::Kumika::kGeometry, 1, 8, false, f, 0.0f);
  EXPECT_FLOAT_EQ(kumika.centre.x, -4.4f);
  // Row 8 lies at 7 × 1.1 − 3.9 = 3.8, so Kumika rows and columns both start at their first cell.
  EXPECT_FLOAT_EQ(kumika.centre.y, 7 * 1.1f - 3.9f);
}

// The plate shows all round every cell, also those of the last column and row.
TEST(GridBoardsTest, TheSliderPlateCoversEveryCellWithAMargin) {
  // A local View that carries its own factors and the emphasize flag, and hides the file-level
  // one.
  struct View {
    const char* name;
    SceneFactors f;
    bool go_3d;
    bool emphasize_3d;
  };
  const View views[] = {{"2D", {0.1f, 0.17f, 1.25f}, false, false},
                        {"3D", {1.0f, 0.0f, 1.25f}, true, false},
                        {"3D emphasized", {1.0f, 0.2f, 1.25f}, true, true}};
  const games::GridGeometry& g = games::Slider::kGeometry;
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    const GridBoard board = GridBoardOf(LookOf(g, 9, 9), v.f, v.go_3d, v.emphasize_3d);
    const TileBox& plate = board.plain.front();
    // The plate sits 0.65 deep in 3D and 0.11 in 2D.
    EXPECT_FLOAT_EQ(plate.centre.z, v.go_3d ? 0.65f : 0.11f);
    const float lean = GridLean(v.go_3d, v.emphasize_3d);
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        for (const bool hole : {false, true}) {
          const TileBox cell = GridCellBox(g, i, j, hole, v.f, lean);
          // The four checks require a margin of at least 0.1 between every cell box, hole or
          // piece, and each edge of the plate.
          EXPECT_GE(cell.centre.x - cell.half.x - (plate.centre.x - plate.half.x), 0.1f);
          EXPECT_GE(plate.centre.x + plate.half.x - (cell.centre.x + cell.half.x), 0.1f);
          EXPECT_GE(cell.centre.y - cell.half.y - (plate.centre.y - plate.half.y), 0.1f);
          EXPECT_GE(plate.centre.y + plate.half.y - (cell.centre.y + cell.half.y), 0.1f);
        }
      }
    }
  }
}

// Lines run along every cell edge, in front of the empty cells and behind the pieces.
TEST(GridBoardsTest, SliderLinesRunAlongTheCellEdgesBetweenHolesAndPieces) {
  const games::GridGeometry& g = games::Slider::kGeometry;
  for (const bool go_3d : {false, true}) {
    SCOPED_TRACE(go_3d ? "3D" : "2D");
    // The first factor is 1.0 in 3D and 0.1 in 2D, as in the plate test.
    const SceneFactors f{go_3d ? 1.0f : 0.1f, 0.17f, 1.25f};
    const GridBoard board = GridBoardOf(LookOf(g, 9, 9), f, go_3d, false);
    const float lean = GridLean(go_3d, false);
    const TileBox hole = GridCellBox(g, 4, 6, true, f, lean);
    const TileBox piece = GridCellBox(g, 4, 6, false, f, lean);
    const TileBox& plate = board.plain.front();
    int left_edges = 0;
    int top_edges = 0;
    for (const TileBox& line : board.lines) {
      // Smaller z is nearer. Lines lie in front of the holes' and plate's front faces and behind
      // the pieces' front faces.
      EXPECT_LT(line.centre.z, hole.centre.z - hole.half.z);
      EXPECT_LT(line.centre.z, plate.centre.z - plate.half.z);
      EXPECT_GT(line.centre.z, piece.centre.z - piece.half.z);
      EXPECT_LT(std::min(line.half.x, line.half.y), 0.05f) << "thin";
      // The matching line is found by its centre, so exactly one line runs along the left edge of
      // cell (4, 6) and one along its top edge.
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
  const games::GridGeometry& g = games::Hashira::kGeometry;
  const TileBox row0 = GridCellBox(g, 2, 0, false, f, 0.0f);
  // The top of row 0 is the top of the well, and larger y is higher.
  const float well_top = row0.centre.y + row0.half.y;
  struct Case {
    float row;
    bool shown;
    float face_cut;
  };
  // Rows 2 and 0 are inside the well. Row -0.5 sticks out by half and loses half its face. Rows -1
  // and lower are entirely above the well and are not drawn.
  const Case cases[] = {{2.0f, true, 0.0f},
                        {0.0f, true, 0.0f},
                        {-0.5f, true, 0.5f},
                        {-1.0f, false, 0.0f},
                        {-3.0f, false, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    GridLook well = LookOf(g, 6, 12);
    well.pieces[0] = {2.0f, c.row, 3, false};
    well.piece_count = 1;
    const GridBoard board = GridBoardOf(well, f, false, false);
    ASSERT_EQ(board.pieces.size(), c.shown ? 1u : 0u);
    if (!c.shown) continue;
    const GridPiece& piece = board.pieces[0];
    const TileBox whole = GridCellBox(g, 2, c.row, false, f, 0.0f);
    // The top is cut at the well's top, while the bottom stays where the uncut box would put it.
    EXPECT_LE(piece.box.centre.y + piece.box.half.y, well_top + 1e-5f);
    EXPECT_NEAR(piece.box.centre.y - piece.box.half.y, whole.centre.y - whole.half.y, 1e-5f);
    EXPECT_NEAR(piece.face_cut, c.face_cut, 1e-4f);
  }
}

TEST(GridPickingTest, FacesDesignateOnlyCellsHoldingATile) {
  for (const View& v : kViews) {
    const BoardScene s = SceneFor(v);
    const glm::mat4 m = s.transforms().WorldViewProjection();
    GridLook look = LookOf(games::Clicks::kGeometry, 18, 12);
    for (int c = 1; c <= 18; ++c) {
      // Cells where column plus row is a multiple of 3 stay empty, such as (1, 2) and (2, 1), so
      // empty and filled cells alternate across the board.
      for (int r = 1; r <= 12; ++r) look.at(c, r) = (c + r) % 3 == 0 ? 0 : 2;
    }
    for (int c = 1; c <= 18; ++c) {
      for (int r = 1; r <= 12; ++r) {
        const glm::vec2 p =
            FaceCentreOf(s, GridCellBox(*look.geometry, c, r, false, s.factors(), 0.0f));
        // The same cell must come back in the 2D view and in both 3D views.
        const auto picked = PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), p);
        if (look.at(c, r) == 0) {
          EXPECT_FALSE(picked) << v.name << " " << c << "," << r;
        } else {
          EXPECT_EQ(picked, (GridCell{c, r})) << v.name;
        }
      }
    }
    // A point at the far left of the screen, off the board, designates nothing.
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
        // An empty cell is projected from its hole box, which lies deeper than a piece would, so
        // picking must still reach holes once no piece is hit.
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
    // Two cells side by side, 3 and 4 on row 5.
    const TileBox a = GridCellBox(*look.geometry, 3, 5, false, s.factors(), 0.0f);
    const TileBox b = GridCellBox(*look.geometry, 4, 5, false, s.factors(), 0.0f);
    EXPECT_EQ(PickGridCell(look, s.factors(), v.go_3d, false, m, s.area(), FaceCentreOf(s, a)),
              (GridCell{3, 5}))
        << v.name;
    EXPECT_FALSE(PickGridPair(look, s.factors(), m, s.area(), FaceCentreOf(s, a))) << v.name;
    TileBox edge = a;
    // 45% of the way from one centre to the other lies just inside cell (3, 5), close to the edge
    // it shares with (4, 5).
    edge.centre = a.centre + 0.45f * (b.centre - a.centre);  // just before the shared edge
    // A point near a shared edge names the pair, starting with the cell it lies in.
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
  // The cases fit cells centred on whole numbers with edges at the halves, where a point within
  // 0.2 of an edge shared with another cell names both. Cell 3 spans 2.5 to 3.5, so 3.4 pairs with
  // the cell to its right, 2.6 with the one below, and 2.55 with the one to its left. The board's
  // outer edges have no neighbour to pair with.
  const Case cases[] = {
      {{3.0f, 3.0f}, std::nullopt},           // middle of a cell
      {{3.4f, 3.1f}, Pair{{3, 3}, {4, 3}}},   // near the right edge
      {{3.1f, 2.6f}, Pair{{3, 3}, {3, 2}}},   // near the bottom edge
      {{2.55f, 3.0f}, Pair{{3, 3}, {2, 3}}},  // just past the left edge
      {{8.4f, 5.0f}, std::nullopt},           // right edge of the board
      {{1.0f, 0.6f}, std::nullopt},           // bottom edge of the board
      {{0.4f, 4.0f}, std::nullopt},           // off the board
  };
  for (const Case& c : cases) {
    // 8 columns by 8 rows, and 0.2 is the width of the band next to an edge.
    EXPECT_EQ(PlanePairAt(c.at, 8, 8, 0.2f), c.pair) << c.at.x << "," << c.at.y;
  }
  // 8.4 is still inside column 8, which ends at 8.5, while 8.6 is past it.
  EXPECT_EQ(PlaneCellAt({8.4f, 1.0f}, 8, 8), (GridCell{8, 1}));
  EXPECT_FALSE(PlaneCellAt({8.6f, 1.0f}, 8, 8));
}

}  // namespace
}  // namespace mizuto::render
