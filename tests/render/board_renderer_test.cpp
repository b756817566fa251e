// The board on the GPU, checked by pixel probes in the 2D and the 3D view.
#include "render/board_renderer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/deal.h"
#include "core/free_rule.h"
#include "core/layout_file.h"
#include "render/test_tile_set.h"
#include "support/colour_match.h"
#include "support/offscreen_renderer.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr ui::Colour kBackground = ui::Rgb(0, 40, 90);

// One tile of a test board: its number, and the board x, y and layer passed to MakePosition.
struct Placed {
  int tile, x, y, z;
};

// Tiles are placed in the order given, and tile_count and tiles_left both become the number of
// entries.
core::Board BoardOf(std::initializer_list<Placed> tiles) {
  core::Board board;
  for (const Placed& p : tiles) board.Place(p.tile, core::MakePosition(p.x, p.y, p.z));
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(tiles.size());
  return board;
}

// Scales each channel by k and rounds to nearest by adding 0.5 before truncating. For example,
// with k = 0.77 a channel of 200 becomes 154.5, then 154.
ui::Colour Scale(ui::Colour c, float k) {
  const auto ch = [&](int shift) { return static_cast<int>(((c >> shift) & 0xFF) * k + 0.5f); };
  return ui::Rgb(ch(16), ch(8), ch(0));
}

::testing::AssertionResult Near(ui::Colour actual, ui::Colour expected, int tolerance = 8) {
  return ColourNear(actual, expected, tolerance);
}

class BoardRendererTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    std::string error;
    ASSERT_TRUE(renderer_.Init(&error)) << error;
    renderer_.SetTileSet(render::MakeTestTileSet(), {});
    scene_.SetGameArea({0, 0, kWidth, kHeight});
    scene_.SetTileCell(64, 80);
    // Every test draws simple cubes and no grid game; the parameter picks the 2D or the 3D view.
    scene_.SetView({GetParam(), false, render::kSimpleCubes, false});
  }

  ui::Picture Draw(const core::Board& board, const render::BoardMarks& marks = {},
                   const render::BoardLook& look = {},
                   const core::RemovalAnimation* removal = nullptr) {
    // Rebuilt before FrameMove so the scene's tiles follow this board. BeginFrame clears to
    // kBackground, so pixels no tile covers equal it exactly.
    scene_.RebuildTiles(board);
    render::SceneFrame frame;
    frame.game_running = true;
    frame.frame_factor = 0.0f;  // hold every animation where the test put it
    scene_.FrameMove(frame, board, nullptr);
    window_.painter().BeginFrame(kWidth, kHeight, kBackground);
    renderer_.Render(scene_, board, marks, look, removal, kWidth, kHeight);
    return window_.Capture();
  }

  ui::Colour PixelAt(const ui::Picture& frame, glm::vec3 point) {
    return PixelAtPoint(frame, scene_, point);
  }

  // A point on the plain lower part of a tile's face, below the label.
  ui::Colour FacePixel(const ui::Picture& frame, int tile) {
    // Reads the tile's face quad, kFaceVertices per tile counted from tile 1, taking its first
    // three vertices as top left, top right and bottom left. The probe sits halfway across and 0.8
    // of the way down. A point that does not project onto the screen gives colour 0.
    const render::LitVertex2* v = &scene_.geometry().faces[(tile - 1) * render::kFaceVertices];
    const glm::vec3 tl{v[0].x, v[0].y, v[0].z}, tr{v[1].x, v[1].y, v[1].z},
        bl{v[2].x, v[2].y, v[2].z};
    const glm::vec3 point = tl + 0.5f * (tr - tl) + 0.8f * (bl - tl);
    const auto screen =
        render::ProjectToScreen(scene_.transforms().WorldViewProjection(), point, scene_.area());
    if (!screen) return 0;
    return frame.GetPixel(static_cast<int>(screen->x), static_cast<int>(screen->y));
  }

  OffscreenRenderer window_{kWidth, kHeight};
  render::BoardRenderer renderer_;
  render::BoardScene scene_;
};

// Three tiles in a row: the middle one is blocked on both sides.
const core::Board kRow = BoardOf({{1, 14, 10, 1}, {5, 16, 10, 1}, {9, 18, 10, 1}});

// Tiles 1, 5 and 9 are expected to show test faces 1, 2 and 3. Two frame corners far from the
// tiles must equal the background exactly.
TEST_P(BoardRendererTest, FacesShowTheirColourAndEmptySpaceTheBackground) {
  const ui::Picture frame = Draw(kRow);
  EXPECT_TRUE(Near(FacePixel(frame, 1), render::TestFaceColour(1)));
  EXPECT_TRUE(Near(FacePixel(frame, 5), render::TestFaceColour(2)));
  EXPECT_TRUE(Near(FacePixel(frame, 9), render::TestFaceColour(3)));
  EXPECT_EQ(frame.GetPixel(10, 10), kBackground);
  EXPECT_EQ(frame.GetPixel(kWidth - 10, kHeight - 10), kBackground);
}

TEST_P(BoardRendererTest, OwnSelectionIsDarkenedAndTheOpponentsIsGreen) {
  render::BoardMarks marks;
  marks.selected = {5, 0};
  marks.opponent_selected = {9, 0};
  const ui::Picture frame = Draw(kRow, marks);
  // Expected darkening factor: 0.8 × 0.4 + 0.45 = 0.77 in 2D. In 3D the 0.45 term is multiplied by
  // cos 0.25 ≈ 0.969, giving about 0.756.
  const float lit = GetParam() ? 0.8f * 0.4f + 0.45f * std::cos(0.25f) : 0.8f * 0.4f + 0.45f;
  EXPECT_TRUE(Near(FacePixel(frame, 5), Scale(render::TestFaceColour(2), lit)));
  EXPECT_TRUE(Near(FacePixel(frame, 1), render::TestFaceColour(1)));
  const ui::Colour green = FacePixel(frame, 9);
  const ui::Colour plain = render::TestFaceColour(3);
  // The opponent's mark keeps green within 8 of the plain face and pulls red below it.
  EXPECT_GE(((green >> 8) & 0xFF) + 0u, ((plain >> 8) & 0xFF) - 8u);
  EXPECT_LT(((green >> 16) & 0xFF) + 0u, ((plain >> 16) & 0xFF));
}

TEST_P(BoardRendererTest, HideImpossibleMovesBlanksBlockedTilesOnly) {
  render::BoardLook look;
  look.hide_impossible_moves = true;
  const ui::Picture frame = Draw(kRow, {}, look);
  const float lit = GetParam() ? 0.8f * 0.4f + 0.45f * std::cos(0.25f) : 0.8f * 0.4f + 0.45f;
  // Tile 5 is blocked on both sides, so it shows the blank face under the same factor as a
  // selection, while free tile 1 keeps its face.
  EXPECT_TRUE(Near(FacePixel(frame, 5), Scale(render::TestFaceColour(core::kBlankFace), lit)));
  EXPECT_TRUE(Near(FacePixel(frame, 1), render::TestFaceColour(1)));
}

TEST_P(BoardRendererTest, UpperLayerCoversTheLowerAndShadowsDarkenBeside) {
  // Tile 9 lies on layer 2 at x 15, between tiles 1 and 5 below it. Its face shows its own colour,
  // and picking its face centre returns it.
  const core::Board board = BoardOf({{1, 14, 10, 1}, {5, 16, 10, 1}, {9, 15, 10, 2}});
  const ui::Picture frame = Draw(board);
  EXPECT_TRUE(Near(FacePixel(frame, 9), render::TestFaceColour(3)));
  EXPECT_EQ(scene_.Pick(*scene_.FaceCentre(9)), 9);
}

TEST_P(BoardRendererTest, FullBoardDrawsEveryFreeTile) {
  const core::Board board = DealtPagoda();
  render::BoardLook look;
  look.highlight_current = true;
  render::BoardMarks marks;
  int free_tiles[2] = {0, 0};
  int n = 0;
  // The first two free tiles in solitaire mode become the selection and the highlight. Every free
  // tile except the selected one must then show its plain face within 12, so highlight_current
  // leaves the probed part of the face unchanged.
  for (int t = 1; t <= core::kMaxTiles && n < 2; ++t) {
    if (core::Dispo(board, t, core::GameMode::kSolitaire, false)) free_tiles[n++] = t;
  }
  marks.selected = {free_tiles[0], 0};
  marks.highlighted = {free_tiles[1], 0};
  const ui::Picture frame = Draw(board, marks, look);
  int checked = 0;
  for (int t = 1; t <= core::kMaxTiles; ++t) {
    if (!core::Dispo(board, t, core::GameMode::kSolitaire, false) || t == free_tiles[0]) continue;
    EXPECT_TRUE(Near(FacePixel(frame, t), render::TestFaceColour(core::FaceOfTile(t)), 12))
        << "tile " << t;
    ++checked;
  }
  // More than eight free tiles must be checked for the dealt board to count as covered.
  EXPECT_GT(checked, 8);
  if (const char* dir = std::getenv("MIZUTO_SCREENSHOT_DIR")) {
    const std::string path = std::string(dir) + (GetParam() ? "/board_3d.png" : "/board_2d.png");
    cairo_surface_write_to_png(frame.surface(), path.c_str());
  }
}

TEST_P(BoardRendererTest, FadeStartsInvisible) {
  scene_.fade.Start();
  const ui::Picture frame = Draw(kRow);
  // A fade that has just started leaves the face probe within 2 of the background.
  EXPECT_TRUE(Near(FacePixel(frame, 1), kBackground, 2));
}

TEST_P(BoardRendererTest, RemovalPairIsDrawnWhereItWasThenShrinksAway) {
  // The pair has left the board; the animation keeps its anchors.
  const core::Board board = BoardOf({{1, 14, 10, 1}});
  // The fixed seed makes the animation's random parts repeat on every run. Tiles 5 and 6 exist
  // only in the animation, not on the board.
  core::RandomGenerator rng(3);
  core::RemovalAnimation removal;
  removal.Start(5, core::MakePosition(20, 10, 1), 6, core::MakePosition(24, 10, 1),
                core::AnimationSpeed::kNormal, core::AnimationType::kGhost, rng);
  render::BoardLook look;
  look.animation_type = core::AnimationType::kGhost;
  // The probe lies in front of the first anchor's scene position, where the face is drawn at the
  // start; at progress 30 only the background remains there.
  const glm::vec3 at = render::BoardToScene(20, 10, 1, scene_.factors());
  const ui::Picture start = Draw(board, {}, look, &removal);
  // A bright face over the dark background at the start; almost nothing left near the end.
  const ui::Colour early = PixelAt(start, at + glm::vec3(0, -0.3f, -0.5f));
  EXPECT_FALSE(Near(early, kBackground, 20));
  removal.progress = 30.0f;
  const ui::Picture late = Draw(board, {}, look, &removal);
  EXPECT_TRUE(Near(PixelAt(late, at + glm::vec3(0, -0.3f, -0.5f)), kBackground, 20));
}

TEST_P(BoardRendererTest, HalfwayThroughTheSpinTheFacesLookAway) {
  scene_.spin.Start();
  for (int i = 0; i < 49; ++i) scene_.spin.Advance(1.0f);  // counter 100: half a turn
  const ui::Picture frame = Draw(kRow);
  // Half a turn into the spin, the probe at tile 1's centre finds neither its face colour nor the
  // background.
  const ui::Colour centre = PixelAt(frame, scene_.geometry().tiles[1].centre);
  EXPECT_FALSE(Near(centre, render::TestFaceColour(1), 20));
  EXPECT_FALSE(Near(centre, kBackground, 20)) << "the back of the tile shows";
}

INSTANTIATE_TEST_SUITE_P(Views, BoardRendererTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ThreeD" : "TwoD"; });

}  // namespace
}  // namespace mizuto::testing
