// Texts, digit numbers, next pieces and tiled screen pictures on the GPU.
#include "render/score_painter.h"

#include <gtest/gtest.h>

#include "render/screen_picture.h"
#include "support/offscreen_renderer.h"

namespace mizuto::testing {
namespace {

// Each frame is begun with this colour, so any pixel no call drew must still show it.
constexpr ui::Colour kBackground = ui::Rgb(0, 0, 80);

// Gives each cell index its own colour, so a sampled pixel tells which cell was drawn. For
// example, i = 0 gives (30, 230, 100) and i = 9 gives (228, 50, 235), all within 0 to 255.
ui::Colour CellColour(int i) {
  return ui::Rgb(30 + 22 * i, 230 - 20 * i, 100 + 15 * i);
}

// Builds a strip of count square cells, each side pixels wide, laid left to right. For example,
// Cells(10, 32) is 320 by 32.
ui::Picture Cells(int count, int side) {
  ui::Picture strip(count * side, side);
  for (int i = 0; i < count; ++i) strip.FillRect({i * side, 0, side, side}, CellColour(i));
  return strip;
}

class ScorePainterTest : public ::testing::Test {
 protected:
  // An assert here ends the test when there is no GL context, before any drawing is tried.
  void SetUp() override {
    ASSERT_TRUE(window_.Ok()) << window_.Error();
    window_.painter().BeginFrame(320, 240, kBackground);
  }
  OffscreenRenderer window_{320, 240};
  render::ScorePainter score_;
};

// A height of 40 gives digit cells 28 wide. So 305 draws cells 3, 0 and 5 from x 100, 128 and 156.
// Each is sampled mid-column at y 120, halfway down, and x 186, past the third digit, stays
// background.
TEST_F(ScorePainterTest, DigitsAreQuadsOfTheirCellsSevenTenthsAsWideAsHigh) {
  score_.SetDigits(Cells(10, 32));
  score_.OutDigit(window_.painter(), 100, 100, 40, 305);
  const ui::Picture frame = window_.Capture();
  const int w = render::DigitWidth(40);
  ASSERT_EQ(w, 28);
  const int digits[] = {3, 0, 5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame.GetPixel(100 + i * w + w / 2, 120), CellColour(digits[i])) << i;
  }
  EXPECT_EQ(frame.GetPixel(100 + 3 * w + 2, 120), kBackground) << "three digits only";
  EXPECT_EQ(frame.GetPixel(110, 100 + 41), kBackground) << "40 pixels high";
}

// With high-quality scores off, the digit strip is bypassed. Some pixel in the number's area is
// white, and the middle pixel is not cell 8's colour.
TEST_F(ScorePainterTest, WithoutHighQualityScoresTheNumberIsWhiteText) {
  score_.SetDigits(Cells(10, 32));
  score_.SetHighQualityScores(false);
  score_.OutDigit(window_.painter(), 100, 100, 40, 8);
  const ui::Picture frame = window_.Capture();
  bool white = false;
  for (int y = 100; y < 125; ++y) {
    for (int x = 100; x < 120; ++x) white = white || frame.GetPixel(x, y) == ui::kWhite;
  }
  EXPECT_TRUE(white);
  EXPECT_NE(frame.GetPixel(110, 120), CellColour(8));
}

// Every pixel outside the box of ShadowedText placed at (50, 60) must stay background. Inside, it
// counts pixels in the text colour and in the black shadow.
TEST_F(ScorePainterTest, TextHasItsColourAndABlackShadowAndStaysInItsBox) {
  const ui::Colour colour = ui::Rgb(255, 238, 221);
  score_.OutText(window_.painter(), 50, 60, colour, "SCORE");
  score_.OutText(window_.painter(), 50, 60, colour, "SCORE");  // the kept picture again
  const ui::Picture frame = window_.Capture();
  const ui::Picture alone = render::ShadowedText("SCORE", colour);
  int coloured = 0, shadow = 0;
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      const ui::Colour p = frame.GetPixel(x, y);
      const bool inside = x >= 50 && y >= 60 && x < 50 + alone.width() && y < 60 + alone.height();
      if (!inside) {
        ASSERT_EQ(p, kBackground) << x << "," << y;
        continue;
      }
      coloured += p == colour;
      shadow += p == ui::kBlack;
    }
  }
  EXPECT_GT(coloured, 20);
  EXPECT_GT(shadow, 5);
}

// The samples at y 58, 90 and 122 (10 + 32·(i+1) + 16) must show tiles 0, 3 and 6 in order. Row
// 26, within 32 rows of y, and row 140, below the third tile, stay background.
TEST_F(ScorePainterTest, NextTilesStandBelowOneAnother) {
  score_.SetSmallTileSet(Cells(8, 20));
  const int next[] = {0, 3, 6};
  score_.DrawNextTiles(window_.painter(), 200, 10, next);
  const ui::Picture frame = window_.Capture();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(frame.GetPixel(216, 10 + 32 * (i + 1) + 16), CellColour(next[i])) << i;
  }
  EXPECT_EQ(frame.GetPixel(216, 26), kBackground) << "nothing at y itself";
  EXPECT_EQ(frame.GetPixel(216, 10 + 128 + 2), kBackground);
}

// At 64-pixel tiles, 300 by 200 splits into 5 columns by 4 rows, which is 20 tiles. Every seventh
// pixel is then checked at the offset (10, 20).
TEST_F(ScorePainterTest, ScreenPictureLargerThanATextureIsDrawnWholeFromItsTiles) {
  ui::Picture picture(300, 200);
  picture.Clear(ui::Rgb(200, 60, 60));
  picture.FillRect({150, 0, 150, 100}, ui::Rgb(60, 200, 60));
  picture.FillRect({0, 100, 150, 100}, ui::Rgb(60, 60, 200));
  render::ScreenPicture tiled;
  tiled.Upload(picture, 64);
  EXPECT_EQ(tiled.tile_count(), 5u * 4u);
  tiled.Draw(window_.painter(), 10, 20);
  const ui::Picture frame = window_.Capture();
  for (int y = 0; y < 200; y += 7) {
    for (int x = 0; x < 300; x += 7) {
      ASSERT_EQ(frame.GetPixel(10 + x, 20 + y), picture.GetPixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(frame.GetPixel(5, 5), kBackground);
}

}  // namespace
}  // namespace mizuto::testing
