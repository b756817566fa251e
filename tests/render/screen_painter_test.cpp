// Screen pictures on the GPU: placement, scaling, blending and read-back.
#include "render/screen_painter.h"

#include <gtest/gtest.h>

#include "support/offscreen_renderer.h"

namespace mizuto::testing {
namespace {

class ScreenPainterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(renderer_.Ok()) << renderer_.Error(); }
  OffscreenRenderer renderer_{320, 240};
};

TEST_F(ScreenPainterTest, APictureLandsWhereItIsPlacedAndNowhereElse) {
  ui::Picture picture(40, 30);
  picture.Clear(ui::Rgb(200, 30, 40));
  picture.FillRect({0, 0, 20, 30}, ui::Rgb(20, 220, 60));
  render::ScreenTexture texture;
  texture.Upload(picture);

  auto& painter = renderer_.painter();
  painter.BeginFrame(320, 240, ui::Rgb(0, 0, 64));
  painter.Draw(texture, {100, 50, 40, 30});
  const ui::Picture frame = renderer_.Capture();

  EXPECT_EQ(frame.GetPixel(105, 60), ui::Rgb(20, 220, 60));  // left half, green
  EXPECT_EQ(frame.GetPixel(135, 75), ui::Rgb(200, 30, 40));  // right half, red
  EXPECT_EQ(frame.GetPixel(10, 10), ui::Rgb(0, 0, 64));      // background
  EXPECT_EQ(frame.GetPixel(100, 90), ui::Rgb(0, 0, 64));     // just below the picture
}

TEST_F(ScreenPainterTest, TransparentPixelsShowWhatIsBelowAndHalfAlphaBlends) {
  ui::Picture picture(10, 10);  // starts transparent
  picture.FillRect({0, 0, 5, 10}, 0x80FFFFFF);
  render::ScreenTexture texture;
  texture.Upload(picture);

  auto& painter = renderer_.painter();
  painter.BeginFrame(320, 240, ui::Rgb(0, 0, 0));
  painter.Draw(texture, {0, 0, 100, 100});
  const ui::Picture frame = renderer_.Capture();
  const ui::Colour blended = frame.GetPixel(20, 50);
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 128, 3);
  EXPECT_EQ(frame.GetPixel(80, 50), ui::Rgb(0, 0, 0));
}

TEST_F(ScreenPainterTest, OpacityScalesTheWholePicture) {
  ui::Picture picture(4, 4);
  picture.Clear(ui::Rgb(255, 255, 255));
  render::ScreenTexture texture;
  texture.Upload(picture);
  auto& painter = renderer_.painter();
  painter.BeginFrame(320, 240, ui::kBlack);
  painter.Draw(texture, {0, 0, 32, 32}, 0.25f);
  const ui::Colour pixel = renderer_.Capture().GetPixel(16, 16);
  EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 64, 3);
}

// With the canvas a frame may redraw one part of the screen; the rest keeps the last frame.
// Until the canvas holds a whole frame of the size drawn, the part is ignored.
TEST_F(ScreenPainterTest, APartialFrameRedrawsItsPartAndKeepsTheRest) {
  auto& painter = renderer_.painter();
  ASSERT_TRUE(painter.UseCanvas());
  ui::Picture red(8, 8);
  red.Clear(ui::Rgb(200, 0, 0));
  render::ScreenTexture red_texture;
  red_texture.Upload(red);
  const ui::Rect part{40, 200, 200, 25};
  const auto frame_of = [&](ui::Colour clear, const ui::Rect* only, int width, int height) {
    painter.BeginFrame(width, height, clear, only);
    painter.Draw(red_texture, {0, 0, 20, 20});  // drawn over the whole, clipped to the part
    painter.FinishFrame();
    return renderer_.Capture();
  };

  const ui::Picture first = frame_of(ui::Rgb(0, 0, 64), &part, 320, 240);
  EXPECT_EQ(first.GetPixel(300, 10), ui::Rgb(0, 0, 64)) << "no whole frame yet: all drawn";
  EXPECT_EQ(first.GetPixel(5, 5), ui::Rgb(200, 0, 0));

  const ui::Picture second = frame_of(ui::Rgb(0, 90, 0), &part, 320, 240);
  EXPECT_EQ(second.GetPixel(100, 210), ui::Rgb(0, 90, 0)) << "inside the part";
  EXPECT_EQ(second.GetPixel(100, 190), ui::Rgb(0, 0, 64)) << "just above it: the last frame";
  EXPECT_EQ(second.GetPixel(100, 226), ui::Rgb(0, 0, 64)) << "just below it";
  EXPECT_EQ(second.GetPixel(5, 5), ui::Rgb(200, 0, 0)) << "outside, though drawn again";

  const ui::Picture whole = frame_of(ui::Rgb(90, 90, 90), nullptr, 320, 240);
  EXPECT_EQ(whole.GetPixel(300, 10), ui::Rgb(90, 90, 90));
  EXPECT_EQ(whole.GetPixel(100, 210), ui::Rgb(90, 90, 90));

  const ui::Picture resized = frame_of(ui::Rgb(0, 0, 90), &part, 300, 200);
  EXPECT_EQ(resized.GetPixel(290, 10), ui::Rgb(0, 0, 90)) << "a new size starts whole";
}

// A frame that drew a part may hand the window only that part (the rest is not to be shown), and
// says which part it drew; a whole frame says none.
TEST_F(ScreenPainterTest, APartialFrameCanHandOverOnlyItsPart) {
  auto& painter = renderer_.painter();
  ASSERT_TRUE(painter.UseCanvas());
  const ui::Rect part{40, 200, 200, 25};
  painter.BeginFrame(320, 240, ui::Rgb(0, 0, 64), &part);
  EXPECT_FALSE(painter.part()) << "no whole frame yet";
  painter.FinishFrame();
  renderer_.Capture();

  painter.BeginFrame(320, 240, ui::Rgb(0, 90, 0), &part);
  ASSERT_TRUE(painter.part());
  EXPECT_EQ(painter.part()->y, 200);
  EXPECT_EQ(painter.part()->height, 25);
  // The window's buffer gets something else outside the part; a part-only hand-over keeps it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  painter.FinishFrame(/*part_only=*/true);
  EXPECT_FALSE(painter.part());
  const ui::Picture shown = renderer_.Capture();
  EXPECT_EQ(shown.GetPixel(100, 210), ui::Rgb(0, 90, 0)) << "the part";
  EXPECT_EQ(shown.GetPixel(100, 190), ui::Rgb(128, 128, 128)) << "outside: not copied";
}

}  // namespace
}  // namespace mizuto::testing
