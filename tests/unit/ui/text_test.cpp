// Text through Pango: it draws visible pixels, measures sensibly, wraps and stays clipped.
#include "ui/text.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Result of FindInk; when no pixel has coverage, count stays 0 and box keeps its default value.
struct Ink {
  int count = 0;
  Rect box;
};

// Pixels with any coverage, and the box around them.
Ink FindInk(const Picture& picture) {
  Ink ink;
  // The bounds start inverted so that the first inked pixel sets all four; a single inked pixel at
  // (3, 5) gives the box {3, 5, 1, 1}.
  int right = -1, bottom = -1, left = picture.width(), top = picture.height();
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The top byte of a pixel is read as its coverage, so a pixel whose top byte is 0 counts as
      // untouched.
      if ((picture.GetPixel(x, y) >> 24) == 0) continue;
      ++ink.count;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  // The bounds are inclusive, hence the + 1: ink in columns 4 to 9 gives a width of 6.
  if (ink.count > 0) ink.box = {left, top, right - left + 1, bottom - top + 1};
  return ink;
}

TEST(Text, DrawsInItsColourWithinTheMeasuredBox) {
  const TextStyle style{"Arial", 10, true, true};
  const TextSize size = MeasureText("Mizuto Devozidu", style);
  Picture picture(200, 40);
  DrawText(picture, 22, 1, "Mizuto Devozidu", style, Rgb(255, 218, 179));
  const Ink ink = FindInk(picture);
  ASSERT_GT(ink.count, 50);
  // Two pixels of slack on each side allow for glyphs that reach past the measured advance; no
  // slack is given above y or below the measured height.
  EXPECT_GE(ink.box.x, 22 - 2);
  EXPECT_GE(ink.box.y, 1);
  EXPECT_LE(ink.box.x + ink.box.width, 22 + size.width + 2);
  EXPECT_LE(ink.box.y + ink.box.height, 1 + size.height);
  // Some pixel is fully covered and carries the colour itself.
  bool solid = false;
  // Both loops stop at the first pixel that exactly equals the drawing colour.
  for (int y = 0; y < 40 && !solid; ++y) {
    for (int x = 0; x < 200 && !solid; ++x) solid = picture.GetPixel(x, y) == Rgb(255, 218, 179);
  }
  EXPECT_TRUE(solid);
}

TEST(Text, MeasuresGrowWithTextSizeAndWeight) {
  const TextStyle regular{"Arial", 9};
  TextStyle bold = regular;
  bold.bold = true;
  TextStyle large = regular;
  large.points = 20;
  const TextSize one = MeasureText("Tiles", regular);
  EXPECT_GT(one.width, 10);
  // 9 points at 96 dpi are 12 pixels; the line box is a little taller.
  EXPECT_GE(one.height, 12);
  EXPECT_LE(one.height, 20);
  // Trailing spaces count towards the measured width.
  EXPECT_GT(MeasureText("Tiles   ", regular).width, one.width);
  EXPECT_GT(MeasureText("Tiles", bold).width, one.width);
  EXPECT_GT(MeasureText("Tiles", large).height, one.height);
  // Measuring stops at an embedded NUL, so the six bytes "Til\0es" measure the same as "Til".
  EXPECT_EQ(MeasureText(std::string("Til\0es", 6), regular).width,
            MeasureText("Til", regular).width);
  // Empty text still measures one line's height but no width.
  const TextSize empty = MeasureText("", regular);
  EXPECT_EQ(empty.width, 0);
  EXPECT_EQ(empty.height, one.height);
}

TEST(Text, DrawsCodePageBytesAsTheirCharacters) {
  TextStyle cyrillic{"Arial", 12};
  // The charset decides how the bytes become characters; the test only needs the two settings to
  // give different widths.
  cyrillic.charset = 204;
  // The same bytes are other letters in Windows-1252; both must draw, with different widths.
  TextStyle western = cyrillic;
  western.charset = 1;
  const std::string bytes = "\xC6\xC6\xC6\xC6";  // four Zhe, or four AE ligatures
  EXPECT_NE(MeasureText(bytes, cyrillic).width, MeasureText(bytes, western).width);
  Picture picture(100, 30);
  DrawText(picture, 0, 0, bytes, cyrillic, kWhite);
  EXPECT_GT(FindInk(picture).count, 20);
}

TEST(Text, WrapsToTheRectangleAndClipsToIt) {
  const TextStyle style{"Arial", 10};
  const std::string text =
      "The layout can never be dismantled completely, so a winnable deal is impossible.";
  // One line's height, taken from a single character, is the unit for the wrapped heights below.
  const int line = MeasureText("X", style).height;
  // At 120 pixels the sentence cannot fit on fewer than three lines.
  const int wrapped = MeasureWrappedText(text, style, 120);
  EXPECT_GE(wrapped, 3 * line);
  EXPECT_EQ(MeasureWrappedText("short", style, 120), line);

  Picture picture(200, 200);
  // The rectangle is only two lines tall, so the wrapped text overflows it and must be clipped.
  const Rect rect{10, 10, 120, 2 * line};
  const int height = DrawWrappedText(picture, rect, text, style, kWhite);
  // The returned height is that of all wrapped lines, not the clipped part.
  EXPECT_EQ(height, wrapped);
  const Ink ink = FindInk(picture);
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.box.x, rect.x);
  EXPECT_GE(ink.box.y, rect.y);
  EXPECT_LE(ink.box.x + ink.box.width, rect.x + rect.width);
  EXPECT_LE(ink.box.y + ink.box.height, rect.y + rect.height);
}

}  // namespace
}  // namespace mizuto::ui
