// The board as the running form draws it under Xvfb: the tile-set options reach the face
// textures, and a pair removed without animations leaves the picture at once.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <optional>

#include "render/test_tile_set.h"
#include "support/colour_match.h"
#include "support/headless_app.h"
#include "support/offscreen_renderer.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The face texture array as it lies on the GPU: one layer per face.
struct FaceTextureState {
  int size = 0;
  GLint min_filter = 0;
  GLint mag_filter = 0;
};

// Textures are looked up by their shape, so the test needs no handle from the renderer.
std::optional<FaceTextureState> FindFaceTextures() {
  for (GLuint id = 1; id < 4096; ++id) {
    if (!glIsTexture(id)) continue;
    GLint target = 0;
    glGetTextureParameteriv(id, GL_TEXTURE_TARGET, &target);
    if (target != GL_TEXTURE_2D_ARRAY) continue;
    GLint layers = 0;
    glGetTextureLevelParameteriv(id, 0, GL_TEXTURE_DEPTH, &layers);
    if (layers != core::kBlankFace) continue;
    FaceTextureState state;
    glGetTextureLevelParameteriv(id, 0, GL_TEXTURE_WIDTH, &state.size);
    glGetTextureParameteriv(id, GL_TEXTURE_MIN_FILTER, &state.min_filter);
    glGetTextureParameteriv(id, GL_TEXTURE_MAG_FILTER, &state.mag_filter);
    return state;
  }
  return std::nullopt;
}

class BoardViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    ASSERT_GE(epoxy_gl_version(), 45) << "the texture probes need OpenGL 4.5";
    app_.host().set_painter(&window_.painter());
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }
  void StartFourCorners() {
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  }
  // A frame drawn after the time given, as it stands in the back buffer.
  ui::Picture FrameAfter(uint32_t ms) {
    app_.AdvanceMs(ms);
    return window_.Capture();
  }
  // A point of a tile's face, u across and v down, both 0..1.
  glm::vec3 FacePoint(int tile, float u, float v) {
    const render::LitVertex2* q =
        &form().board_view().scene().geometry().faces[(tile - 1) * render::kFaceVertices];
    const glm::vec3 tl{q[0].x, q[0].y, q[0].z}, tr{q[1].x, q[1].y, q[1].z},
        bl{q[2].x, q[2].y, q[2].z};
    return tl + u * (tr - tl) + v * (bl - tl);
  }
  // Samples of the face's top left corner, where the romanized label is written, that are
  // clearly darker than the plain face.
  int DarkSamplesInLabelCorner(const ui::Picture& frame, int tile) {
    const auto brightness = [](ui::Colour c) {
      return static_cast<int>(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
    };
    const int plain = brightness(render::TestFaceColour(core::FaceOfTile(tile)));
    int dark = 0;
    constexpr int kSteps = 48;
    for (int i = 0; i < kSteps; ++i) {
      for (int j = 0; j < kSteps; ++j) {
        // Off the very edge, where the face meets its sides and the background.
        const float u = 0.03f + 0.35f * static_cast<float>(i) / kSteps;
        const float v = 0.03f + 0.35f * static_cast<float>(j) / kSteps;
        const ui::Colour c =
            PixelAtPoint(frame, form().board_view().scene(), FacePoint(tile, u, v));
        dark += brightness(c) * 10 < plain * 7;
      }
    }
    return dark;
  }

  OffscreenRenderer window_{kWidth, kHeight};
  HeadlessApp app_{kWidth, kHeight};
};

TEST_F(BoardViewTest, FacesShowRomanizedLabelsByDefaultLargerWithLargeNumerals) {
  StartFourCorners();
  // Four Corners deals tiles 1 to 4: the "1" of the first suit, far from the drawn label's middle.
  const int shown = DarkSamplesInLabelCorner(FrameAfter(50), 1);
  form().settings().flags[MenuFlag::kLargeRomanized] = true;
  const int large = DarkSamplesInLabelCorner(FrameAfter(50), 1);
  form().settings().flags[MenuFlag::kShowRomanized] = false;
  const int hidden = DarkSamplesInLabelCorner(FrameAfter(50), 1);
  EXPECT_EQ(hidden, 0) << "the tile set's own picture leaves this corner plain";
  EXPECT_GT(shown, 10) << "\"Show Romanized Tilesets\" is on by default";
  EXPECT_GT(large, shown) << "10 points bold instead of 8";
}

TEST_F(BoardViewTest, HighResolutionAndAntiAliasingReachTheFaceTextures) {
  StartFourCorners();
  const struct {
    bool high_resolution;
    bool anti_aliased;
    int size;
    GLint filter;
  } cases[] = {{false, true, 64, GL_LINEAR},
               {true, true, 128, GL_LINEAR},
               {true, false, 128, GL_NEAREST},
               {false, false, 64, GL_NEAREST}};
  for (const auto& c : cases) {
    form().settings().flags[MenuFlag::kHiResTextures] = c.high_resolution;
    form().settings().flags[MenuFlag::kAntiAlias] = c.anti_aliased;
    FrameAfter(50);
    const std::optional<FaceTextureState> faces = FindFaceTextures();
    ASSERT_TRUE(faces);
    EXPECT_EQ(faces->size, c.size) << c.high_resolution << c.anti_aliased;
    EXPECT_EQ(faces->min_filter, c.filter) << c.high_resolution << c.anti_aliased;
    EXPECT_EQ(faces->mag_filter, c.filter) << c.high_resolution << c.anti_aliased;
  }
}

TEST_F(BoardViewTest, WithAnimationsOffARemovedPairIsNoLongerDrawn) {
  form().settings().flags[MenuFlag::kAnimations3D] = false;
  StartFourCorners();
  const ui::Picture dealt = FrameAfter(50);
  const glm::vec3 face = FacePoint(1, 0.5f, 0.8f);
  const render::BoardScene& scene = form().board_view().scene();
  ASSERT_TRUE(ColourNear(PixelAtPoint(dealt, scene, face), render::TestFaceColour(1), 8));
  // Below the row of tiles there is only the background.
  const ui::Colour background =
      PixelAtPoint(dealt, scene, face + glm::vec3(0.0f, -3.0f, 0.0f));
  for (const int tile : {1, 2}) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y));
    app_.Click(x, y);
  }
  ASSERT_EQ(form().solitaire().board.tiles_left, 2);
  for (const uint32_t ms : {50u, 500u}) {
    const ui::Picture after = FrameAfter(ms);
    EXPECT_TRUE(ColourNear(PixelAtPoint(after, scene, face), background, 8)) << ms << " ms";
  }
}

}  // namespace
}  // namespace mizuto::testing
