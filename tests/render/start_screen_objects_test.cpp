// The start-screen objects under Xvfb: drawn where their paths put them, inside the game area
// only, moving from frame to frame; and through the form, only on a hardware device with
// "Animate Pause and Start screens" on.
#include "render/start_screen_objects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec4.hpp>
#include <string>

#include "support/headless_app.h"
#include "support/offscreen_renderer.h"
#include "support/picture_compare.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr ui::Colour kClear = 0xFF102820;

// A ball of radius 0.8 in one colour, as the content's pearl is made.
render::Mesh Ball(std::uint32_t colour) {
  render::Mesh mesh;
  constexpr int kRows = 12, kColumns = 16;
  for (int i = 0; i <= kRows; ++i) {
    for (int j = 0; j <= kColumns; ++j) {
      const double lat = (double(i) / kRows - 0.5) * M_PI, lon = double(j) / kColumns * 2 * M_PI;
      const float nx = float(std::cos(lat) * std::cos(lon)), ny = float(std::sin(lat)),
                  nz = float(std::cos(lat) * std::sin(lon));
      mesh.vertices.push_back({0.8f * nx, 0.8f * ny, 0.8f * nz, nx, ny, nz, colour, 0xFFFFFFFF,
                               float(j) / kColumns, float(i) / kRows});
    }
  }
  for (int i = 0; i < kRows; ++i) {
    for (int j = 0; j < kColumns; ++j) {
      const auto a = static_cast<std::uint16_t>(i * (kColumns + 1) + j);
      const auto b = static_cast<std::uint16_t>(a + 1),
                 c = static_cast<std::uint16_t>(a + kColumns + 1),
                 d = static_cast<std::uint16_t>(c + 1);
      mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
    }
  }
  return mesh;
}

render::StartMeshes FourBalls() {
  return {Ball(0xFFF4EAD0), Ball(0xFFE8E4F4), Ball(0xFFE0B040), Ball(0xFFD83A3A)};
}

class StartScreenObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    std::string error;
    ASSERT_TRUE(objects_.Init(&error)) << error;
  }
  ui::Picture Frame(const render::StartObjectsMotion& motion) {
    window_.painter().BeginFrame(kWidth, kHeight, kClear);
    objects_.Draw(motion, {kArea.x, kArea.y, kArea.width, kArea.height}, kWidth, kHeight);
    return window_.Capture();
  }
  // Where an object's centre falls on the screen.
  static ui::Rect AroundCentre(const render::StartObjectsMotion& motion, int object) {
    const glm::vec4 clip = render::StartObjectsProjection() * render::StartObjectsView() *
                           glm::vec4(motion.Position(object), 1.0f);
    const int x = kArea.x + static_cast<int>((clip.x / clip.w + 1.0f) * 0.5f * kArea.width);
    const int y = kArea.y + static_cast<int>((1.0f - clip.y / clip.w) * 0.5f * kArea.height);
    return {x - 2, y - 2, 5, 5};
  }

  static constexpr ui::Rect kArea{0, 60, kWidth, kHeight - 100};
  OffscreenRenderer window_{kWidth, kHeight};
  render::StartScreenObjects objects_;
};

TEST_F(StartScreenObjectsTest, EachObjectIsDrawnWhereItsPathPutsItAndNowhereElse) {
  render::StartObjectsMotion motion;
  motion.Advance(40.0f);
  const ui::Picture empty = Frame(motion);
  for (int object = 1; object <= render::kStartObjects; ++object) {
    SCOPED_TRACE(object);
    render::StartMeshes only_one;
    only_one[static_cast<size_t>(object - 1)] = Ball(0xFFFFFFFF);
    objects_.SetMeshes(only_one);
    const ui::Picture shot = Frame(motion);
    EXPECT_EQ(ChangedShare(empty, shot, AroundCentre(motion, object), 1), 1.0);
    // A ball of radius 0.4 eight units away covers a few thousand pixels.
    const double covered = ChangedShare(empty, shot, kArea, 1);
    EXPECT_GT(covered * kArea.width * kArea.height, 2000.0);
    EXPECT_LT(covered * kArea.width * kArea.height, 20000.0);
    // Beyond the game area the picture is untouched.
    EXPECT_TRUE(SameArea(empty, shot, {0, 0, kWidth, kArea.y}));
    EXPECT_TRUE(SameArea(empty, shot, {0, kArea.y + kArea.height, kWidth, kHeight}));
  }
}

TEST_F(StartScreenObjectsTest, TheyMoveFromFrameToFrameAndOnePhaseAlwaysLooksTheSame) {
  objects_.SetMeshes(FourBalls());
  render::StartObjectsMotion motion;
  const ui::Picture first = Frame(motion);
  EXPECT_TRUE(SameArea(first, Frame(motion), kArea)) << "the picture depends on the phase alone";
  ui::Picture last = first;
  for (int frame = 0; frame < 5; ++frame) {
    SCOPED_TRACE(frame);
    motion.Advance(4.15f);  // 50 ms at the reference rate
    const ui::Picture next = Frame(motion);
    EXPECT_GT(ChangedShare(last, next, kArea), 0.002);
    last = next;
  }
}

TEST_F(StartScreenObjectsTest, LightAndPictureShadeThem) {
  render::StartMeshes one;
  one[0] = Ball(0xFFFFFFFF);
  objects_.SetMeshes(one);
  render::StartObjectsMotion motion;
  const ui::Rect centre = AroundCentre(motion, 1);
  const ui::Colour plain = Frame(motion).GetPixel(centre.x + 2, centre.y + 2);
  ui::Picture tint(64, 64);
  tint.FillRect(tint.Bounds(), 0xFF804020);
  objects_.SetTexture(tint, true);
  const ui::Colour textured = Frame(motion).GetPixel(centre.x + 2, centre.y + 2);
  const auto red = [](ui::Colour c) { return static_cast<int>((c >> 16) & 0xFF); };
  const auto blue = [](ui::Colour c) { return static_cast<int>(c & 0xFF); };
  // The middle of the ball faces the light: bright, and the picture tints it.
  EXPECT_GT(blue(plain), 200);
  EXPECT_LT(blue(textured), blue(plain));
  EXPECT_GT(red(textured), blue(textured));
}

// Through the form: the software rules never draw them; the full rules draw them while the
// option is on, on the start screen and on the pause screen.
TEST(StartScreenObjectsFormTest, TheOptionAndTheDeviceDecideWhetherTheStartScreenMoves) {
  OffscreenRenderer window(kWidth, kHeight);
  ASSERT_TRUE(window.Ok()) << window.Error();
  for (const bool hardware : {true, false}) {
    SCOPED_TRACE(hardware ? "full rules" : "software rules");
    HeadlessApp app;
    app.host().set_painter(&window.painter());
    app.Start();
    ASSERT_EQ(app.form().game_mode(), core::GameMode::kNoGame);
    app.form().settings().flags[MenuFlag::kShowTime] = false;
    app.form().board_view().SetStartMeshes(FourBalls());
    app.form().board_view().ChooseDevice(hardware ? app::BoardView::DeviceChoice::kHardware
                                                  : app::BoardView::DeviceChoice::kSoftware);
    const ui::Rect board = app.form().bars().rects().board;
    for (const bool paused : {false, true}) {
      if (paused) {
        ASSERT_TRUE(app.form().RunCommand("NewClick"));
        app.AdvanceMs(6000);
        app.form().PauseClick();
        ASSERT_EQ(app.form().game_mode(), core::GameMode::kPaused);
      }
      for (const bool animate : {true, false}) {
        SCOPED_TRACE(std::string(paused ? "pause screen, " : "start screen, ") +
                     (animate ? "animated" : "still"));
        app.form().settings().flags[MenuFlag::kAnimatePause] = animate;
        app.form().Redraw();
        // Long enough for the start screen to open and its status message to fade in.
        app.AdvanceMs(10000);
        const ui::Picture before = window.Capture();
        const uint64_t frames = app.form().frames_drawn();
        app.AdvanceMs(200);
        const ui::Picture after = window.Capture();
        const bool moving = hardware && animate;
        EXPECT_EQ(app.form().frames_drawn() - frames, moving ? 4u : 0u);
        if (moving) {
          EXPECT_GT(ChangedShare(before, after, board), 0.002);
        } else {
          EXPECT_TRUE(SameArea(before, after, board));
        }
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::testing
