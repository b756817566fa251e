// Picture drawing: pixels, shapes, copies with clipping and colour keys, raster ops, adjusting.
#include "ui/picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace mizuto::ui {
namespace {

// Every pixel gets its own opaque colour so misplaced copies show.
Picture Numbered(int width, int height) {
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, Rgb(x * 10, y * 10, 7));
  }
  return picture;
}

TEST(Picture, RejectsZeroNegativeAndAbsurdSizes) {
  // Zero, negative and over-long sides give an empty picture, and so does a square at the side
  // limit, so total size is bounded as well as each side.
  for (auto [w, h] : {std::pair{0, 5},
                      {5, 0},
                      {-1, 5},
                      {kMaxPictureSide + 1, 1},
                      {kMaxPictureSide, kMaxPictureSide}}) {
    EXPECT_TRUE(Picture(w, h).empty()) << w << " x " << h;
  }
  const Picture picture(3, 2);
  ASSERT_FALSE(picture.empty());
  EXPECT_EQ(picture.GetPixel(1, 1), 0u) << "starts transparent";
  // Three pixels of 4 bytes each mean a row takes at least 12 bytes.
  EXPECT_GE(picture.stride(), 12);
}

TEST(Picture, MovedFromPictureIsEmptyAndSafe) {
  Picture picture(4, 4);
  Picture taken = std::move(picture);
  EXPECT_EQ(taken.width(), 4);
  EXPECT_TRUE(picture.empty());  // NOLINT(bugprone-use-after-move): checking just that
  EXPECT_EQ(picture.width(), 0);
  EXPECT_EQ(picture.GetPixel(1, 1), 0u);
  // Drawing on an empty picture and copying from one must simply return.
  picture.FillRect({0, 0, 4, 4}, kWhite);
  taken.Copy(picture, 0, 0);
}

TEST(Picture, PixelsKeepStraightColourThroughPremultiplication) {
  Picture picture(2, 2);
  picture.SetPixel(0, 0, 0xFF123456);
  // This pixel has alpha 0x80, red FF and green 80; premultiplied, red becomes 0x80 and green
  // 128*128/255, about 0x40, and GetPixel gives back 0x80FF8000 exactly.
  picture.SetPixel(1, 0, 0x80FF8000);
  picture.SetPixel(5, 5, kWhite);  // outside: ignored
  EXPECT_EQ(picture.GetPixel(0, 0), 0xFF123456u);
  EXPECT_EQ(picture.GetPixel(1, 0), 0x80FF8000u);
  EXPECT_EQ(picture.GetPixel(-1, 0), 0u);
  // Stored premultiplied, as GL_BGRA uploads expect.
  const auto* row = reinterpret_cast<const std::uint32_t*>(picture.data());
  EXPECT_EQ(row[1], 0x80804000u);
}

TEST(Picture, FillFrameAndLineStayInsideTheirPixels) {
  Picture picture(10, 10);
  // The rectangle spans -5 to 2 on each axis, so pixels 0 to 2 are filled and (3,3) stays clear.
  picture.FillRect({-5, -5, 8, 8}, Rgb(1, 2, 3));
  EXPECT_EQ(picture.GetPixel(2, 2), Rgb(1, 2, 3));
  EXPECT_EQ(picture.GetPixel(3, 3), 0u);

  picture.Clear(kBlack);
  // The frame covers columns 2 to 6 and rows 2 to 5; the top edge takes the first colour, while
  // the bottom edge and corner (6,5) take the second.
  picture.Frame3D({2, 2, 5, 4}, kWhite, Rgb(9, 9, 9));
  EXPECT_EQ(picture.GetPixel(2, 2), kWhite);
  EXPECT_EQ(picture.GetPixel(4, 2), kWhite);
  EXPECT_EQ(picture.GetPixel(6, 5), Rgb(9, 9, 9));
  EXPECT_EQ(picture.GetPixel(4, 5), Rgb(9, 9, 9));
  EXPECT_EQ(picture.GetPixel(4, 3), kBlack) << "inside untouched";
  EXPECT_EQ(picture.GetPixel(7, 5), kBlack) << "outside untouched";

  picture.Clear(kBlack);
  picture.Line(0, 9, 9, 0, kWhite);
  // Both end points are drawn, one pixel per column.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(picture.GetPixel(i, 9 - i), kWhite) << i;
  EXPECT_EQ(picture.GetPixel(0, 0), kBlack);
  picture.Line(-2000000000, 0, 2000000000, 0, kWhite);  // absurd ends: ignored, no hang
}

TEST(Picture, CopyClipsAtEveryEdge) {
  const Picture source = Numbered(4, 4);
  Picture target(5, 5);
  // The rectangle x 1 to 3, y 1 to 3 is placed at (-1,3): its left column falls off the left edge
  // and its bottom row falls below the 5-row target.
  target.Copy(source, {1, 1, 3, 3}, -1, 3);
  // Source (1,1) would land at (-1,3): clipped; (2,1) lands at (0,3).
  EXPECT_EQ(target.GetPixel(0, 3), source.GetPixel(2, 1));
  EXPECT_EQ(target.GetPixel(1, 4), source.GetPixel(3, 2));
  // Pixel (2,3) would need source x 4, which lies outside the rectangle, so it stays transparent.
  EXPECT_EQ(target.GetPixel(2, 3), 0u);
  // A source rectangle reaching outside the source moves the destination with its clipped part.
  target.Copy(source, {-2, 0, 3, 1}, 0, 0);
  // Clipping x to 0 cuts two columns, so the rest lands two columns to the right: source (0,0)
  // goes to (2,0).
  EXPECT_EQ(target.GetPixel(2, 0), source.GetPixel(0, 0));
  EXPECT_EQ(target.GetPixel(0, 0), 0u);
}

TEST(Picture, CopyOntoItselfReadsTheOriginalPixels) {
  Picture picture = Numbered(6, 1);
  const Picture before = picture;
  // Copying left to right from live pixels would repeat pixel 0 along the row; instead each pixel
  // must get its left neighbour's earlier value.
  picture.Copy(picture, {0, 0, 5, 1}, 1, 0);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(picture.GetPixel(x, 0), before.GetPixel(x - 1, 0));
}

TEST(Picture, CopyTransparentLeavesKeyPixelsOut) {
  Picture source(3, 1);
  source.SetPixel(0, 0, Rgb(255, 0, 255));
  source.SetPixel(1, 0, Rgb(1, 2, 3));
  // This pixel has one less blue than the key, so it must still be copied: the match is exact.
  source.SetPixel(2, 0, Rgb(255, 0, 254));
  Picture target(3, 1);
  target.Clear(kBlack);
  // The key's alpha byte is not part of the comparison.
  target.CopyTransparent(source, source.Bounds(), 0, 0, 0x00FF00FF);
  EXPECT_EQ(target.GetPixel(0, 0), kBlack);
  EXPECT_EQ(target.GetPixel(1, 0), Rgb(1, 2, 3));
  EXPECT_EQ(target.GetPixel(2, 0), Rgb(255, 0, 254));
}

TEST(Picture, RasterOpsCombineBitsAndGiveOpaquePixels) {
  Picture source(1, 1);
  source.SetPixel(0, 0, Rgb(0x0F, 0xF0, 0x33));
  struct Case {
    RasterOp op;
    Colour expected;
  };
  for (const Case& c :
       {Case{RasterOp::kCopy, Rgb(0x0F, 0xF0, 0x33)}, Case{RasterOp::kAnd, Rgb(0x0C, 0x30, 0x30)},
        Case{RasterOp::kOr, Rgb(0x3F, 0xFC, 0x3F)}}) {
    Picture target(1, 1);
    target.SetPixel(0, 0, Rgb(0x3C, 0x3C, 0x3C));
    target.Raster(source, source.Bounds(), 0, 0, c.op);
    EXPECT_EQ(target.GetPixel(0, 0), c.expected) << static_cast<int>(c.op);
  }
}

TEST(Picture, StretchCopyScalesIntoTheTargetRectangleOnly) {
  Picture source(2, 1);
  source.SetPixel(0, 0, Rgb(255, 0, 0));
  source.SetPixel(1, 0, Rgb(0, 0, 255));
  Picture target(6, 4);
  target.Clear(kBlack);
  // Each source pixel becomes a 2 by 2 block: red in columns 1-2, blue in columns 3-4, rows 1-2;
  // the border stays black.
  target.StretchCopy(source, source.Bounds(), {1, 1, 4, 2}, /*smooth=*/false);
  EXPECT_EQ(target.GetPixel(1, 1), Rgb(255, 0, 0));
  EXPECT_EQ(target.GetPixel(2, 2), Rgb(255, 0, 0));
  EXPECT_EQ(target.GetPixel(3, 1), Rgb(0, 0, 255));
  EXPECT_EQ(target.GetPixel(4, 2), Rgb(0, 0, 255));
  EXPECT_EQ(target.GetPixel(0, 1), kBlack);
  EXPECT_EQ(target.GetPixel(5, 1), kBlack);
  EXPECT_EQ(target.GetPixel(1, 3), kBlack);

  // Smooth scaling of a sub-rectangle never reaches the pixels beside it.
  Picture striped(3, 1);
  striped.SetPixel(0, 0, kWhite);
  striped.SetPixel(1, 0, kBlack);
  striped.SetPixel(2, 0, kWhite);
  // Only the black middle pixel is stretched over the whole target; smoothing must not bring in
  // the white pixels beside it, even at the corners.
  target.StretchCopy(striped, {1, 0, 1, 1}, target.Bounds(), /*smooth=*/true);
  EXPECT_EQ(target.GetPixel(0, 0), kBlack);
  EXPECT_EQ(target.GetPixel(5, 3), kBlack);
}

TEST(Picture, DarkenAndLightenClampEachChannel) {
  struct Case {
    Colour start;
    int red, green, blue;
    Colour expected;
  };
  // Each channel moves by its own amount and clamps to 0..255: 0x10-0x20 stops at 0, 0xF0+0x20
  // stops at 0xFF, and -300 on 0 or 300 on 0xFF changes nothing.
  const Case cases[] = {
      {Rgb(0x10, 0x20, 0x80), -0x20, -0x20, -0x20, Rgb(0x00, 0x00, 0x60)},
      {Rgb(0xF0, 0xE0, 0x10), 0x20, 0x20, 0x20, Rgb(0xFF, 0xFF, 0x30)},
      {Rgb(0x00, 0xFF, 0x80), -300, 300, 0, Rgb(0x00, 0xFF, 0x80)},
      {Rgb(0x40, 0x40, 0x40), 0x10, -0x10, 0, Rgb(0x50, 0x30, 0x40)},
  };
  for (const Case& c : cases) {
    Picture picture(1, 1);
    picture.SetPixel(0, 0, c.start);
    picture.AdjustChannels(picture.Bounds(), c.red, c.green, c.blue);
    EXPECT_EQ(picture.GetPixel(0, 0), c.expected) << std::hex << c.start;
  }
}

TEST(Picture, DarkenTouchesOnlyItsRectangleAndKeepsAlpha) {
  Picture picture(3, 1);
  picture.Clear(Rgb(100, 100, 100));
  picture.SetPixel(2, 0, 0x80C86432);
  // Only pixels 1 and 2 are covered; 100 less 85 leaves 15 in each channel.
  picture.Darken({1, 0, 2, 1}, 85);
  EXPECT_EQ(picture.GetPixel(0, 0), Rgb(100, 100, 100));
  EXPECT_EQ(picture.GetPixel(1, 0), Rgb(15, 15, 15));
  const Colour half = picture.GetPixel(2, 0);
  EXPECT_EQ(half >> 24, 0x80u);
  // Straight colour (200, 100, 50) - 85 = (115, 15, 0), within premultiplication rounding.
  EXPECT_NEAR(static_cast<int>((half >> 16) & 0xFF), 115, 2);
  EXPECT_NEAR(static_cast<int>((half >> 8) & 0xFF), 15, 2);
  // Blue 50 less 85 clamps to 0, which stays exactly 0 after premultiplying.
  EXPECT_EQ(half & 0xFF, 0u);
}

}  // namespace
}  // namespace mizuto::ui
