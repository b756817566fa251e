// Borders, platform, small tiles and digits cut to their texture sizes.
#include "render/texture_pictures.h"

#include <gtest/gtest.h>

#include "render/screen_picture.h"

namespace mizuto::render {
namespace {

ui::Colour CellColour(int i) {
  return ui::Rgb(20 + 25 * i, 200 - 20 * i, 60 + 10 * i);
}

// cells square cells of side 16, each its own colour.
ui::Picture Strip(int cells, int side = 16) {
  ui::Picture strip(cells * side, side);
  for (int i = 0; i < cells; ++i) strip.FillRect({i * side, 0, side, side}, CellColour(i));
  return strip;
}

// The marble's left half (x 0..49) is pure black and its right half grey, so after stretching, x 2
// must come from the black half and the next-to-last column from the grey half, whichever of the
// two widths is chosen.
TEST(TexturePicturesTest, BorderIsStretchedToItsTextureSizeWithBlackTransparent) {
  ui::Picture marble(100, 70);
  marble.Clear(ui::Rgb(180, 170, 160));
  marble.FillRect({0, 0, 50, 70}, ui::kBlack);
  for (bool square : {false, true}) {
    const ui::Picture border = BorderPicture(marble, square);
    EXPECT_EQ(border.width(), square ? 32 : 64);
    EXPECT_EQ(border.height(), 32);
    EXPECT_EQ(border.GetPixel(2, 16) >> 24, 0u) << "pure black becomes transparent";
    EXPECT_EQ(border.GetPixel(border.width() - 2, 16), ui::Rgb(180, 170, 160));
  }
  // An empty source yields an empty border rather than a stretched blank picture.
  EXPECT_TRUE(BorderPicture({}, false).empty());
}

TEST(TexturePicturesTest, SmallTilesTakeTheStripsCellsAndTheLastCellIsTheJoker) {
  struct Case {
    int cells;
    int joker_from;  // cell shown by the joker
    int missing;     // first piece index the strip lacks (8 = none)
  };
  // In every case the joker shows the strip's last cell (cells - 1). Each piece from `missing`
  // onward, other than the joker, must be empty. With 4 cells, pieces 0..3 come from cells 0..3,
  // and the joker repeats cell 3.
  for (const Case c : {Case{8, 7, 8}, Case{7, 6, 8}, Case{4, 3, 4}}) {
    // The 16-pixel cells are cut out and scaled to 32, so the centre pixel (16, 16) lies well
    // inside one cell's colour.
    const auto tiles = CutSmallTiles(Strip(c.cells), 32);
    for (int i = 0; i < kSmallTilePieces; ++i) {
      if (i == kJokerIndex) {
        EXPECT_EQ(tiles[i].GetPixel(16, 16), CellColour(c.joker_from)) << c.cells;
      } else if (i >= c.missing) {
        EXPECT_TRUE(tiles[i].empty()) << c.cells << " piece " << i;
      } else {
        ASSERT_EQ(tiles[i].width(), 32);
        EXPECT_EQ(tiles[i].GetPixel(16, 16), CellColour(i)) << c.cells << " piece " << i;
      }
    }
  }
  // An empty strip gives every piece empty, the joker included.
  for (const ui::Picture& p : CutSmallTiles({}, 32)) EXPECT_TRUE(p.empty());
}

TEST(TexturePicturesTest, DigitsAreTenCellsSideBySide) {
  // A 200x20 strip of ten 20-pixel cells; each digit is scaled from 20 to 32 square, and its
  // centre keeps the cell's colour.
  const auto digits = CutDigits(Strip(10, 20));
  for (int d = 0; d < 10; ++d) {
    ASSERT_EQ(digits[d].width(), 32);
    ASSERT_EQ(digits[d].height(), 32);
    EXPECT_EQ(digits[d].GetPixel(16, 16), CellColour(d)) << d;
  }
}

// The 300x200 top is forced to a 256 square whatever its aspect. The 50x50 logo becomes 64
// normally and 128 with high resolution.
TEST(TexturePicturesTest, PlatformTopIs256AndTheLogoGrowsWithHighResolution) {
  ui::Picture top(300, 200), logo(50, 50);
  top.Clear(ui::Rgb(90, 60, 30));
  logo.Clear(ui::Rgb(200, 200, 20));
  for (bool high : {false, true}) {
    const PlatformPictures p = MakePlatformPictures(top, logo, high);
    EXPECT_EQ(p.top.width(), 256);
    EXPECT_EQ(p.top.height(), 256);
    EXPECT_EQ(p.logo.width(), high ? 128 : 64);
    EXPECT_EQ(p.logo.GetPixel(5, 5), ui::Rgb(200, 200, 20));
  }
}

// The expected rectangles are regions of the picture, at most max_texture on a side. Worked:
// 1024x768 with a cap of 512 gives two columns and two rows, the bottom row only 768 - 512 = 256
// high. A leftover edge keeps its true size, e.g. 600 - 512 = 88. A zero side gives no tiles.
TEST(ScreenPictureTilesTest, PicturesSplitIntoPowerOfTwoTilesCappedByTheDevice) {
  struct Case {
    int width, height, max_texture;
    bool square;
    std::vector<ui::Rect> tiles;
  };
  const Case cases[] = {
      {300, 100, 2048, false, {{0, 0, 300, 100}}},
      {1024,
       768,
       512,
       false,
       {{0, 0, 512, 512}, {512, 0, 512, 512}, {0, 512, 512, 256}, {512, 512, 512, 256}}},
      {600, 100, 256, true, {{0, 0, 256, 100}, {256, 0, 256, 100}, {512, 0, 88, 100}}},
      {100, 600, 256, false, {{0, 0, 100, 256}, {0, 256, 100, 256}, {0, 512, 100, 88}}},
      {0, 10, 256, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextureTiles(c.width, c.height, c.max_texture, c.square), c.tiles)
        << c.width << "x" << c.height;
  }
  // The smallest power of two not below the value, e.g. 257 rounds up to 512, while 512 stays 512.
  EXPECT_EQ(CoveringPowerOfTwo(1), 1);
  EXPECT_EQ(CoveringPowerOfTwo(257), 512);
  EXPECT_EQ(CoveringPowerOfTwo(512), 512);
}

}  // namespace
}  // namespace mizuto::render
