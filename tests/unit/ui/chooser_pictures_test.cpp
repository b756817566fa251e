// The previews of the picture pages: stretched pictures, and the two strips of a small set.
#include "ui/chooser_pictures.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Shown through a solid 4 x 4 picture wherever the small set preview draws no tile, so it has to
// differ from every TileColour.
constexpr Colour kBackdrop = Rgb(20, 40, 160);

// Gives one colour everywhere, so a single pixel read from a preview shows whether it came from
// this picture.
Picture Solid(int width, int height, Colour colour) {
  Picture picture(width, height);
  picture.Clear(colour);
  return picture;
}

// A strip of square tiles, tile i in its own colour.
Colour TileColour(int i) {
  // Red rises by 25 and green falls by 20 from tile to tile, e.g. tile 0 is (30, 200, 90) and tile
  // 7 is (205, 60, 90), so each of the eight tiles can be told apart from the others and from
  // kBackdrop.
  return Rgb(30 + 25 * i, 200 - 20 * i, 90);
}
// The tiles sit side by side in a single row, so tile i covers x from i * side to i * side + side
// - 1.
Picture SmallSet(int side, int tiles) {
  Picture set(side * tiles, side);
  for (int i = 0; i < tiles; ++i) set.FillRect({i * side, 0, side, side}, TileColour(i));
  return set;
}

TEST(ChooserPictureTest, APictureIsStretchedOverThePreview) {
  // The corner pixels both carry the source colour, so the 640 x 480 picture covers all of the 210
  // x 152 preview with no border.
  const Picture preview = StretchedPreview(Solid(640, 480, Rgb(90, 10, 10)), 210, 152);
  ASSERT_EQ(preview.width(), 210);
  EXPECT_EQ(preview.GetPixel(0, 0), Rgb(90, 10, 10));
  EXPECT_EQ(preview.GetPixel(209, 151), Rgb(90, 10, 10));
  // An empty picture still gives a preview of the asked size, filled with kBlack.
  EXPECT_EQ(StretchedPreview(Picture(), 210, 152).GetPixel(100, 70), kBlack);
}

TEST(ChooserPictureTest, ASmallSetShowsFourTilesThenThreeOrFour) {
  constexpr int kWidth = 200;
  constexpr int kHeight = 160;  // strips of 40: the first at 25, the second at 65
  struct Case {
    int side;
    int tiles;
    bool fourth_below;
  };
  // Both sets hold eight tiles; the test expects the eighth tile to show in the lower strip only
  // when the tiles are 32 pixels, and the backdrop there when they are 38.
  for (const Case& c : {Case{38, 8, false}, Case{32, 8, true}}) {
    SCOPED_TRACE(c.side);
    const Picture preview =
        SmallSetPreview(SmallSet(c.side, c.tiles), Solid(4, 4, kBackdrop), kWidth, kHeight);
    EXPECT_EQ(preview.GetPixel(100, 10), kBackdrop) << "above the strips";
    for (int i = 0; i < 4; ++i) {
      // x = i * 50 + 25 is the middle of each quarter of the 200-pixel width, and y = 45 lies
      // inside the upper strip (25 to 64); y = 85 does the same for the lower strip.
      EXPECT_EQ(preview.GetPixel(i * 50 + 25, 45), TileColour(i)) << "upper strip, tile " << i;
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(preview.GetPixel(i * 50 + 25, 85), TileColour(4 + i)) << "lower strip " << i;
    }
    // Fourth column of the lower strip: tile 7 for the 32-pixel case, backdrop for the 38-pixel
    // one.
    EXPECT_EQ(preview.GetPixel(175, 85), c.fourth_below ? TileColour(7) : kBackdrop);
    EXPECT_EQ(preview.GetPixel(100, 120), kBackdrop) << "below the strips";
  }
}

TEST(ChooserPictureTest, ASetWithFewerTilesLeavesTheirPlaceToTheBackdrop) {
  const Picture preview = SmallSetPreview(SmallSet(32, 6), Solid(4, 4, kBackdrop), 200, 160);
  // With six tiles the lower strip has tiles 4 and 5 at x = 25 and 75, so the third column at x =
  // 125 has nothing and shows the backdrop.
  EXPECT_EQ(preview.GetPixel(75, 85), TileColour(5));
  EXPECT_EQ(preview.GetPixel(125, 85), kBackdrop);
  // An empty small set draws no tiles at all, so even the upper strip shows only the backdrop.
  EXPECT_EQ(SmallSetPreview(Picture(), Solid(4, 4, kBackdrop), 200, 160).GetPixel(100, 45),
            kBackdrop);
}

}  // namespace
}  // namespace mizuto::ui
