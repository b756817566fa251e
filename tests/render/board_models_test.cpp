// Rounded models, borders, the platform and the grid games on the GPU, checked by pixel probes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/deal.h"
#include "core/layout_file.h"
#include "games/clicks/clicks_game.h"
#include "games/hashira/hashira_game.h"
#include "games/kumika/kumika_game.h"
#include "games/slider/slider_game.h"
#include "render/board_renderer.h"
#include "render/grid_boards.h"
#include "render/test_tile_set.h"
#include "support/colour_match.h"
#include "support/offscreen_renderer.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

// The offscreen frame, the scene's game area and every BeginFrame and Render call share this size,
// so a projected scene point falls on the same pixel of the captured picture.
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// These colours are far apart on purpose. The border test tells marble from ivory only by whether
// red or green is more than twice the other. The platform test needs red to beat blue by over 40,
// and 150 against 60 gives that.
constexpr ui::Colour kBackground = ui::Rgb(0, 40, 90);
constexpr ui::Colour kMarble = ui::Rgb(200, 40, 40);
constexpr ui::Colour kIvory = ui::Rgb(40, 200, 40);
constexpr ui::Colour kPlatform = ui::Rgb(150, 110, 60);

::testing::AssertionResult Near(ui::Colour actual, ui::Colour expected, int tolerance = 12) {
  return ColourNear(actual, expected, tolerance);
}

ui::Picture Plain(int w, int h, ui::Colour c) {
  ui::Picture p(w, h);
  p.Clear(c);
  return p;
}

// Colour of small-tile cell i, for i from 0 to 7. Each channel moves 18 to 25 per step, so
// neighbouring pieces differ by more than the tolerance of 16 in the grid test. For example, i = 3
// gives (115, 154, 144) and i = 7 gives (215, 66, 216).
ui::Colour PieceColour(int i) {
  return ui::Rgb(40 + 25 * i, 220 - 22 * i, 90 + 18 * i);
}

// Eight square cells, one colour each: seven pieces and the joker.
ui::Picture SmallStrip() {
  // A 192 by 24 strip in which cell i spans x from 24 i to 24 i + 23. The grid test expects a
  // piece numbered n to show PieceColour(n).
  ui::Picture strip(8 * 24, 24);
  for (int i = 0; i < 8; ++i) strip.FillRect({i * 24, 0, 24, 24}, PieceColour(i));
  return strip;
}

// Share of the pixels whose colour differs by more than `tolerance` in some channel.
double DifferingShare(const ui::Picture& a, const ui::Picture& b, int tolerance) {
  // Walks over a's size, so b must be at least as large. Alpha is ignored, and the break counts a
  // pixel once however many channels differ. On 640 by 480 a share of 0.005 allows 1536 pixels.
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const ui::Colour p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((p >> shift) & 0xFF) -
                     static_cast<int>((q >> shift) & 0xFF)) > tolerance) {
          ++differing;
          break;
        }
      }
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// Tile 1 has nothing to its left, and tile 9 lies one layer up at the same x and y as tile 5. The
// counts are set to the three tiles placed.
core::Board Row() {
  core::Board board;
  board.Place(1, core::MakePosition(14, 10, 1));
  board.Place(5, core::MakePosition(16, 10, 1));
  board.Place(9, core::MakePosition(16, 10, 2));
  board.tile_count = board.tiles_left = 3;
  return board;
}

class BoardModelsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    std::string error;
    ASSERT_TRUE(renderer_.Init(&error)) << error;
    renderer_.SetTileSet(render::MakeTestTileSet(), {});
    renderer_.SetBorderPictures(Plain(50, 40, kMarble), Plain(50, 40, kIvory));
    renderer_.SetPlatformPictures(Plain(64, 64, kPlatform), Plain(16, 16, ui::Rgb(250, 250, 250)));
    renderer_.SetSmallTileSet(SmallStrip());
    scene_.SetGameArea({0, 0, kWidth, kHeight});
    scene_.SetTileCell(64, 80);
  }

  // Between tests only the 2D or 3D parameter, the model resolution and the grid-game choice vary;
  // the second field stays false.
  void SetView(int resolution, bool grid_game = false) {
    scene_.SetView({GetParam(), false, resolution, grid_game});
  }

  void Move(const core::Board& board) {
    render::SceneFrame frame;
    frame.game_running = true;
    frame.frame_factor = 0.0f;
    scene_.FrameMove(frame, board, nullptr);
  }

  // Tiles are rebuilt before FrameMove so the scene follows this board. BeginFrame clears to
  // kBackground, so any pixel no model touches equals it exactly, as the corner checks expect.
  ui::Picture Draw(const core::Board& board, const render::BoardLook& look = {}) {
    scene_.RebuildTiles(board);
    Move(board);
    window_.painter().BeginFrame(kWidth, kHeight, kBackground);
    renderer_.Render(scene_, board, {}, look, nullptr, kWidth, kHeight);
    return window_.Capture();
  }

  ui::Colour PixelAt(const ui::Picture& frame, glm::vec3 point) {
    return PixelAtPoint(frame, scene_, point);
  }

  // A point on the plain lower part of a tile's face, below the label.
  ui::Colour FacePixel(const ui::Picture& frame, int tile) {
    // From the tile's centre the probe moves down by 0.3 times tile_aspect. It also moves along
    // negative z, as the grid test's face point does, by 0.375 of the depth scale plus 0.03, so it
    // lands on the front face.
    const render::TileGeometry& g = scene_.geometry().tiles[tile];
    const render::SceneFactors& f = scene_.factors();
    return PixelAt(
        frame, g.centre + glm::vec3(0.0f, -0.3f * f.tile_aspect, -0.375f * f.depth_scale - 0.03f));
  }

  // Members are built in declaration order and destroyed in reverse, so the offscreen window
  // exists before the renderer and the scene and outlives them.
  OffscreenRenderer window_{kWidth, kHeight};
  render::BoardRenderer renderer_;
  render::BoardScene scene_;
};

TEST_P(BoardModelsTest, RoundedTilesShowTheirFaceColourAtEveryResolution) {
  const core::Board board = Row();
  for (int resolution : {5, 10, 15, 30, 60}) {
    SetView(resolution);
    const ui::Picture frame = Draw(board);
    // Tiles 1 and 9 are probed, since tile 5 lies under tile 9. Resolution 5, the coarsest here,
    // gets a tolerance of 30 instead of 16.
    for (int tile : {1, 9}) {
      EXPECT_TRUE(Near(FacePixel(frame, tile), render::TestFaceColour(core::FaceOfTile(tile)),
                       resolution == 5 ? 30 : 16))
          << "R " << resolution << " tile " << tile;
    }
    EXPECT_EQ(frame.GetPixel(10, 10), kBackground);
    // Picking at tile 9's face centre must give tile 9, the upper tile, and not tile 5 below it.
    EXPECT_EQ(scene_.Pick(*scene_.FaceCentre(9)), 9);
    if (const char* dir = std::getenv("MIZUTO_SCREENSHOT_DIR"); dir && resolution == 30) {
      const std::string path =
          std::string(dir) + (GetParam() ? "/models_3d.png" : "/models_2d.png");
      cairo_surface_write_to_png(frame.surface(), path.c_str());
    }
  }
}

TEST_P(BoardModelsTest, FineModelsAreDrawnWithTheDetailTheTilesCanShow) {
  const core::Board board = DealtPagoda();
  for (int resolution : {30, 60}) {
    SCOPED_TRACE(resolution);
    SetView(resolution);
    // With level of detail off the chosen resolution is drawn as it is. With it on, both 30 and 60
    // drop to 15 for this board, and at most 0.5 % of the pixels may then differ by over 40.
    renderer_.set_level_of_detail(false);
    const ui::Picture chosen = Draw(board);
    EXPECT_EQ(renderer_.drawn_resolution(), resolution);
    renderer_.set_level_of_detail(true);
    const ui::Picture detailed = Draw(board);
    EXPECT_EQ(renderer_.drawn_resolution(), 15) << "tiles a whole board wide";
    // The same picture but along the rounded edges, by a shade at most.
    EXPECT_LT(DifferingShare(chosen, detailed, 40), 0.005);
  }
}

TEST_P(BoardModelsTest, FullyTexturedSidesWearTheChosenBorder) {
  // The left side of the lone tile 1 faces the viewer in the 2D view and, turned, in 3D.
  if (GetParam()) scene_.camera.params.turn = 75.0f;
  SetView(render::kSimpleCubes);
  const core::Board board = Row();
  render::BoardLook look;
  look.fully_textured = true;
  struct Case {
    render::BorderKind kind;
    ui::Colour colour;
  };
  for (const Case c :
       {Case{render::BorderKind::kMarble, kMarble}, Case{render::BorderKind::kIvory, kIvory}}) {
    look.border = c.kind;
    const ui::Picture frame = Draw(board, look);
    const render::SceneFactors& f = scene_.factors();
    const glm::vec3 centre = scene_.geometry().tiles[1].centre;
    // Middle of the left side: halfway between the front edge and the slid back edge.
    const glm::vec3 side = centre + glm::vec3(-0.5f - f.emphasis_shift / 2 - 0.004f,
                                              -f.emphasis_shift / 2 - 0.1f, 0.0f);
    // Red is compared with green instead of matching an exact colour, so lighting that scales both
    // channels alike keeps the 5 to 1 ratio of 200 to 40.
    const ui::Colour pixel = PixelAt(frame, side);
    const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF;
    if (c.kind == render::BorderKind::kMarble) {
      EXPECT_GT(r, 2 * g) << std::hex << pixel;
    } else {
      EXPECT_GT(g, 2 * r) << std::hex << pixel;
    }
  }
}

TEST_P(BoardModelsTest, PlatformShowsBehindTheTilesAndTheTilesStayInFront) {
  SetView(30);
  render::BoardLook look;
  look.platform = true;
  const core::Board board = Row();
  const ui::Picture frame = Draw(board, look);
  // A fixed scene point where only the platform can show. With the platform on, red must exceed
  // blue by over 40 and the pixel must be away from the background; with it off, the exact
  // background shows.
  const ui::Colour slab = PixelAt(frame, {-6.0f, -5.0f, 0.37f});
  EXPECT_GT((slab >> 16) & 0xFF, (slab & 0xFF) + 40) << "the platform's brown front";
  EXPECT_FALSE(Near(slab, kBackground, 30));
  // The tile face keeps its plain colour, so the platform is drawn behind the tile and not over
  // it.
  EXPECT_TRUE(Near(FacePixel(frame, 1), render::TestFaceColour(1), 16));
  look.platform = false;
  EXPECT_EQ(PixelAt(Draw(board, look), {-6.0f, -5.0f, 0.37f}), kBackground);
}

TEST_P(BoardModelsTest, EveryGridGameDrawsItsPiecesWithTheSmallTiles) {
  SetView(render::kSimpleCubes, true);
  // The factors are refreshed, and an empty board is moved through FrameMove, before the factors
  // are read for GridBoardOf.
  scene_.RefreshFactors();
  Move(core::Board{});
  const render::SceneFactors& f = scene_.factors();
  const bool go_3d = GetParam();

  const auto look = [](const games::GridGeometry& geometry, int columns, int rows) {
    games::GridLook made;
    made.geometry = &geometry;
    made.columns = columns;
    made.rows = rows;
    return made;
  };
  games::GridLook clicks = look(games::Clicks::kGeometry, 18, 12);
  clicks.at(1, 1) = 1;
  clicks.at(10, 7) = 4;
  games::GridLook slider = look(games::Slider::kGeometry, 9, 9);
  slider.at(5, 5) = 7;
  slider.at(1, 9) = 2;
  games::GridLook hashira = look(games::Hashira::kGeometry, 6, 12);
  hashira.pieces[0] = {2.0f, 6.25f, 3, false};
  hashira.pieces[1] = {3.0f, 9.375f, 6, false};
  hashira.piece_count = 2;
  games::GridLook kumika = look(games::Kumika::kGeometry, 8, 8);
  kumika.pieces[0] = {3.0f, 3.0f, 3, false};
  kumika.pieces[1] = {8.0f, 8.0f, 6, false};
  kumika.piece_count = 2;
  const render::GridBoard boards[] = {
      render::GridBoardOf(clicks, f, go_3d, false), render::GridBoardOf(slider, f, go_3d, false),
      render::GridBoardOf(hashira, f, go_3d, false), render::GridBoardOf(kumika, f, go_3d, false)};
  for (const render::GridBoard& board : boards) {
    renderer_.SetGridBoard(board, f);
    window_.painter().BeginFrame(kWidth, kHeight, kBackground);
    renderer_.RenderGrid(scene_, {}, kWidth, kHeight);
    const ui::Picture frame = window_.Capture();
    // Each board must yield a piece. Each piece's front face, its box centre moved half the box
    // depth toward negative z, must show its strip cell's colour.
    ASSERT_FALSE(board.pieces.empty());
    for (const render::GridPiece& piece : board.pieces) {
      const glm::vec3 face = piece.box.centre - glm::vec3(0, 0, piece.box.half.z);
      EXPECT_TRUE(Near(PixelAt(frame, face), PieceColour(piece.piece), 16))
          << "piece " << piece.piece << " at " << piece.box.centre.x << "," << piece.box.centre.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Views, BoardModelsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThreeD" : "TwoD"; });

}  // namespace
}  // namespace mizuto::testing
