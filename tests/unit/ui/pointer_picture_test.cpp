/*
 * Checks that pure black and magenta source pixels turn transparent while other colours stay as
 * they were, and where the pointer rectangle lies around a point at both sizes.
 */
#include "ui/pointer_picture.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

TEST(PointerPictureTest, PixelsOfExtremeChannelsVanishAndTheShapeStaysOpaque) {
  Picture source(3, 1);
  source.SetPixel(0, 0, Rgb(0, 0, 0));
  source.SetPixel(1, 0, Rgb(255, 0, 255));
  source.SetPixel(2, 0, Rgb(250, 246, 236));
  const Picture pointer = PointerPicture(source);
  EXPECT_EQ(pointer.GetPixel(0, 0) >> 24, 0u);
  EXPECT_EQ(pointer.GetPixel(1, 0) >> 24, 0u);
  EXPECT_EQ(pointer.GetPixel(2, 0), Rgb(250, 246, 236));
}

TEST(PointerPictureTest, TheHotSpotSitsNearTheTopLeftCorner) {
  // The small pointer is 32 square and starts 4 pixels left of the point; the large one is 64
  // square and starts 8 pixels left.
  EXPECT_EQ(PointerRect(100, 50, false), (Rect{96, 50, 32, 32}));
  EXPECT_EQ(PointerRect(100, 50, true), (Rect{92, 50, 64, 64}));
}

}  // namespace
}  // namespace mizuto::ui
