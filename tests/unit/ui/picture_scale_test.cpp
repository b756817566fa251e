// Pictures of a larger scale: drawn in units, holding scale times the pixels each way, and the
// conversions of the interface scale.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/interface_scale.h"
#include "ui/picture.h"
#include "ui/pixel.h"
#include "ui/skin_fill.h"
#include "ui/text.h"

namespace mizuto::ui {
namespace {

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 255);
// Each scale test runs at a whole scale, a fractional scale and a double scale.
constexpr double kScales[] = {1.0, 1.5, 2.0};

// The colour of a pixel (not a unit).
Colour PixelAt(const Picture& picture, int x, int y) {
  // Rows are addressed through stride, the byte length of a row; the code then indexes pixel x and
  // turns the stored premultiplied word back into straight colour.
  const auto* row = reinterpret_cast<const std::uint32_t*>(picture.data() + y * picture.stride());
  return Unpremultiply(row[x]);
}

// The rightmost pixel column holding anything.
int LastInkedColumn(const Picture& picture) {
  // Stays -1 when no pixel has a non-zero alpha byte.
  int last = -1;
  for (int y = 0; y < picture.pixel_height(); ++y) {
    for (int x = 0; x < picture.pixel_width(); ++x) {
      if ((PixelAt(picture, x, y) >> 24) != 0) last = std::max(last, x);
    }
  }
  return last;
}

TEST(PictureScaleTest, UnitsSideBySideCoverThePixelsWithoutGapOrOverlap) {
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    // At 1.5, 7 by 3 units give lround(10.5) = 11 by lround(4.5) = 5 pixels, with halves rounding
    // away from zero.
    Picture picture(7, 3, scale);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(picture.width(), 7);
    EXPECT_EQ(picture.pixel_width(), std::lround(7 * scale));
    EXPECT_EQ(picture.pixel_height(), std::lround(3 * scale));
    picture.FillRect({0, 0, 3, 3}, kRed);
    picture.FillRect({3, 0, 4, 3}, kBlue);
    // Blue must start at the first pixel of unit 3; checking the bottom row pixel by pixel shows
    // the two fills meet with no pixel left uncovered.
    const int edge = picture.PixelRect({3, 0, 4, 3}).x;
    for (int x = 0; x < picture.pixel_width(); ++x) {
      EXPECT_EQ(PixelAt(picture, x, picture.pixel_height() - 1), x < edge ? kRed : kBlue) << x;
    }
    EXPECT_EQ(picture.GetPixel(2, 2), kRed);
    EXPECT_EQ(picture.GetPixel(3, 0), kBlue);
    // A copy keeps the scale and every pixel.
    const Picture copy = picture;
    EXPECT_EQ(copy.scale(), scale);
    EXPECT_EQ(PixelAt(copy, edge, 0), kBlue);
  }
}

TEST(PictureScaleTest, ACopyFromAnotherScaleMagnifiesEachPixelIntoItsUnit) {
  Picture source(2, 1);
  source.SetPixel(0, 0, kRed);
  source.SetPixel(1, 0, kBlue);
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    Picture target(4, 2, scale);
    // The key is white and the source holds none, so both source pixels are copied.
    target.Clear(kBlack);
    // Keyed copies go by nearest pixel: the colours stay exact.
    target.CopyTransparent(source, source.Bounds(), 1, 1, kWhite);
    const Rect red = target.PixelRect({1, 1, 1, 1});
    const Rect blue = target.PixelRect({2, 1, 1, 1});
    for (int x = 0; x < target.pixel_width(); ++x) {
      const Colour expected = x >= red.x && x < red.x + red.width      ? kRed
                              : x >= blue.x && x < blue.x + blue.width ? kBlue
                                                                       : kBlack;
      EXPECT_EQ(PixelAt(target, x, target.pixel_height() - 1), expected) << x;
    }
  }
}

TEST(PictureScaleTest, CopiesAndStretchesAtOneScaleKeepThePixels) {
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    Picture source(6, 4, scale);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 6; ++x) source.FillRect({x, y, 1, 1}, Rgb(x * 40, y * 60, 9));
    }
    Picture copied(6, 4, scale);
    copied.Copy(source, 0, 0);
    Picture stretched(6, 4, scale);
    // Between equal rectangles at one scale, a copy and a stretch must both reproduce the source
    // pixel for pixel.
    stretched.StretchCopy(source, source.Bounds(), stretched.Bounds());
    for (int y = 0; y < source.pixel_height(); ++y) {
      for (int x = 0; x < source.pixel_width(); ++x) {
        ASSERT_EQ(PixelAt(copied, x, y), PixelAt(source, x, y)) << x << "," << y;
        ASSERT_EQ(PixelAt(stretched, x, y), PixelAt(source, x, y)) << x << "," << y;
      }
    }
  }
}

TEST(PictureScaleTest, BlendingLaysAHalfTransparentSourceOverEveryPixelOfItsUnits) {
  Picture veil(1, 1);
  // Half-transparent white at scale 1 goes onto 3 by 1 units at scale 2, which is 6 by 2 pixels.
  veil.SetPixel(0, 0, 0x80FFFFFF);
  Picture target(3, 1, 2.0);
  target.Clear(kBlack);
  target.Blend(veil, veil.Bounds(), 1, 0);
  const Rect unit = target.PixelRect({1, 0, 1, 1});
  for (int x = 0; x < target.pixel_width(); ++x) {
    // Row 1 is the second pixel row, so checking it shows the blend fills the unit's full height;
    // white at alpha 0x80 over black gives about 128, give or take 2.
    const Colour colour = PixelAt(target, x, 1);
    if (x >= unit.x && x < unit.x + unit.width) {
      EXPECT_NEAR(static_cast<int>(colour & 0xFF), 128, 2) << x;
    } else {
      EXPECT_EQ(colour, kBlack) << x;
    }
  }
}

TEST(PictureScaleTest, TextAndSkinsAreDrawnInUnitsAtTheFullResolution) {
  Picture skin(2, 1);
  skin.SetPixel(0, 0, kRed);
  skin.SetPixel(1, 0, kBlue);
  std::vector<int> inked;
  for (const double scale : kScales) {
    SCOPED_TRACE(scale);
    Picture picture(120, 20, scale);
    DrawText(picture, 0, 0, "Mizuto", TextStyle{}, kWhite);
    inked.push_back(LastInkedColumn(picture));
    // The skin's pattern goes on in units: unit 1 shows its second pixel.
    Picture filled(4, 1, scale);
    SkinFill(filled, filled.Bounds(), skin, 0, 0);
    const Rect unit = filled.PixelRect({1, 0, 1, 1});
    // Only the low byte, blue, is compared, at the last pixel of unit 1.
    EXPECT_EQ(PixelAt(filled, unit.x + unit.width - 1, 0) & 0xFF, kBlue & 0xFF);
  }
  // The text spans as many units, so scale times the pixels.
  for (size_t i = 1; i < inked.size(); ++i) {
    // If the text's last column is 40 at scale 1, the text spans 41 pixels; at 1.5 that is 61.5,
    // so the last column should be about 60.5, within 3.
    EXPECT_NEAR(inked[i], (inked[0] + 1) * kScales[i] - 1, 2 * kScales[i]) << kScales[i];
  }
}

TEST(InterfaceScaleTest, UnitsAndPixelsMeetAtTheRoundedEdges) {
  const InterfaceScale one_and_a_half(150);
  // Edges are scaled and then rounded: x 1 becomes 2 and right edge 4 becomes 6, giving width 4; y
  // 2 becomes 3 and bottom 6 becomes 9, giving height 6.
  EXPECT_EQ(one_and_a_half.ToPixels(Rect{1, 2, 3, 4}), (Rect{2, 3, 4, 6}));
  // 1024 / 1.5 = 682.67 units, so covering every pixel takes 683.
  EXPECT_EQ(one_and_a_half.UnitsCovering(1024), 683);
  // Each pixel of a unit's rectangle must map back to that same unit.
  for (int unit = 0; unit < 40; ++unit) {
    const Rect r = one_and_a_half.ToPixels(Rect{unit, 0, 1, 1});
    for (int pixel = r.x; pixel < r.x + r.width; ++pixel) {
      EXPECT_EQ(one_and_a_half.ToUnits(pixel), unit) << pixel;
    }
  }
  // A percent below 100 comes out as 100.
  EXPECT_EQ(InterfaceScale(50).percent(), 100);
}

TEST(InterfaceScaleTest, TheDesktopsScaleIsRoundedToTheOfferedSizes) {
  const struct {
    const char* gdk_scale;
    float dpi;
    int percent;
  } cases[] = {
      {nullptr, 0, 100},   {nullptr, 96, 100},  {nullptr, 110, 100}, {nullptr, 120, 150},
      {nullptr, 144, 150}, {nullptr, 168, 200}, {nullptr, 192, 200}, {nullptr, 400, 200},
      {"", 192, 200},      {"1", 192, 100},     {"2", 96, 200},      {"3", 96, 200},
      {"1.5", 96, 100},    {"0", 144, 150},     {"two", 0, 100},
  };
  // In these cases, dpi alone maps 96 and 110 to 100, 120 and 144 to 150, and 168 and above to
  // 200; a text of 1, 2 or 3 overrides the dpi, capped at 200; an empty text, 0 or a word falls
  // back to what the dpi alone gives.
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopScalePercent(c.gdk_scale, c.dpi), c.percent)
        << (c.gdk_scale ? c.gdk_scale : "(none)") << " " << c.dpi;
  }
}

}  // namespace
}  // namespace mizuto::ui
