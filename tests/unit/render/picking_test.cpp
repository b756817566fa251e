// Picking through the projection: the centre of every free tile's face picks that tile.
#include "render/picking.h"

#include <gtest/gtest.h>

#include "core/free_rule.h"
#include "games/clicks/clicks_game.h"
#include "render/board_scene.h"
#include "render/grid_boards.h"
#include "unit/render/board_fixtures.h"

namespace mizuto::render {
namespace {

// One view to test picking under: the view settings together with the camera parameters.
struct ViewCase {
  const char* name;
  ViewSettings view;
  CameraParams camera;
};

// Covers the flat view, the plain and emphasized 3D views, and two non-default camera settings, so
// picking is checked under more than the default projection.
const ViewCase kViews[] = {
    {"2D", {false, false, kSimpleCubes, false}, {}},
    {"3D", {true, false, kSimpleCubes, false}, {}},
    {"3D emphasized", {true, true, kSimpleCubes, false}, {}},
    {"3D turned, tilted and rolled", {true, false, kSimpleCubes, false}, {81, 3, 50, 1}},
    {"3D turned the other way, far", {true, true, kSimpleCubes, false}, {77, 0, 90, -1}},
};

// Sets the game area and view before rebuilding the tiles, then runs one FrameMove with the game
// running, so each test picks from the scene as it stands after a frame.
BoardScene SceneFor(const ViewCase& c, const core::Board& board) {
  BoardScene scene;
  // The area starts 40 pixels down, so screen and scene coordinates differ by an offset.
  scene.SetGameArea({0, 40, 1024, 700});
  scene.SetView(c.view);
  scene.camera.params = c.camera;
  scene.RebuildTiles(board);
  SceneFrame frame;
  frame.game_running = true;
  scene.FrameMove(frame, board, nullptr);
  return scene;
}

TEST(PickingTest, CentreOfEveryFreeTileFacePicksThatTile) {
  const core::Board board = testing::DealtPagoda();
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    const BoardScene scene = SceneFor(c, board);
    int free_tiles = 0;
    for (int tile = 1; tile <= core::kMaxTiles; ++tile) {
      // Only tiles that Dispo reports free in solitaire mode are checked; all other tiles are
      // skipped.
      if (!core::Dispo(board, tile, core::GameMode::kSolitaire, false)) continue;
      ++free_tiles;
      const auto centre = scene.FaceCentre(tile);
      ASSERT_TRUE(centre.has_value()) << tile;
      EXPECT_EQ(scene.Pick(*centre), tile) << "tile " << tile;
    }
    // Guards against the loop passing with nothing checked.
    EXPECT_GT(free_tiles, 8);
  }
}

TEST(PickingTest, TheUpperOfTwoStackedTilesWinsAndEmptySpacePicksNothing) {
  // Tile 2 sits on layer 2 over tile 1 at the same place, and tile 3 stands alone beside them.
  const core::Board board = testing::BoardOf({{1, 10, 10, 1}, {2, 10, 10, 2}, {3, 20, 10, 1}});
  for (const ViewCase& c : kViews) {
    SCOPED_TRACE(c.name);
    const BoardScene scene = SceneFor(c, board);
    const auto lower = scene.FaceCentre(1);
    ASSERT_TRUE(lower.has_value());
    // The centre of the lower tile's face is covered by the upper tile, so the upper one must be
    // picked.
    EXPECT_EQ(scene.Pick(*lower), 2);
    // The first point lies inside the game area, which starts at y 40, but on no tile; the second
    // lies outside the area altogether.
    EXPECT_EQ(scene.Pick({5.0f, 45.0f}), 0);
    EXPECT_EQ(scene.Pick({-100.0f, 300.0f}), 0);
  }
}

TEST(PickingTest, TheGameAreaOffsetMovesThePicture) {
  const core::Board board = testing::BoardOf({{1, 17, 10, 1}});
  BoardScene scene = SceneFor(kViews[0], board);
  const auto before = scene.FaceCentre(1);
  // Moving the area origin by 100 in both directions must move the projected face by exactly that
  // much.
  scene.SetGameArea({100, 140, 1024, 700});
  const auto after = scene.FaceCentre(1);
  ASSERT_TRUE(before && after);
  EXPECT_NEAR(after->x - before->x, 100.0f, 1e-3f);
  EXPECT_NEAR(after->y - before->y, 100.0f, 1e-3f);
}

TEST(PickingTest, GridCellsPickInTheOrderGiven) {
  const SceneFactors f{0.1f, 0.17f, 1.25f};
  BoardScene scene;
  scene.SetGameArea({0, 0, 800, 600});
  const glm::mat4 m = scene.transforms().WorldViewProjection();
  const games::GridGeometry& wall = games::Clicks::kGeometry;
  // Cells 0 and 1 are the same box; a point on it must pick index 0, so ties go to the earlier box
  // in the list.
  const TileBox cells[] = {GridCellBox(wall, 3, 4, false, f, 0.0f),
                           GridCellBox(wall, 3, 4, false, f, 0.0f),
                           GridCellBox(wall, 9, 6, false, f, 0.0f)};
  const Viewport area = scene.area();
  // The centre of the front face, as the midpoint of its top-left and bottom-right corners.
  const auto centre = ProjectToScreen(
      m, MakeBoxCorners(cells[2], f).front[0] * 0.5f + MakeBoxCorners(cells[2], f).front[3] * 0.5f,
      area);
  ASSERT_TRUE(centre);
  EXPECT_EQ(PickBox(cells, f, m, area, *centre), 2);
  // The centre less half the depth in z is the middle of the front face, since z grows away from
  // the viewer.
  const auto first = ProjectToScreen(m, cells[0].centre - glm::vec3(0, 0, cells[0].half.z), area);
  EXPECT_EQ(PickBox(cells, f, m, area, *first), 0);
}

TEST(PickingTest, PointsBehindTheEyeDoNotProject) {
  const glm::mat4 m = ScenePerspective();
  // A point at negative z lies behind the eye and yields no screen point; a point straight ahead
  // at z 5 lands in the middle of the 100 by 100 viewport.
  EXPECT_FALSE(ProjectToScreen(m, {0, 0, -1}, {0, 0, 100, 100}).has_value());
  const auto ahead = ProjectToScreen(m, {0, 0, 5}, {0, 0, 100, 100});
  ASSERT_TRUE(ahead);
  EXPECT_FLOAT_EQ(ahead->x, 50.0f);
  EXPECT_FLOAT_EQ(ahead->y, 50.0f);
}

}  // namespace
}  // namespace mizuto::render
