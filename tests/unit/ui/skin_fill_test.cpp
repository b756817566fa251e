// The skin pattern continues across separately drawn areas by their window positions.
#include "ui/skin_fill.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

Picture Skin() {
  Picture skin(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) skin.SetPixel(x, y, Rgb(x * 40, y * 80, 1));
  }
  return skin;
}

int Mod(int value, int modulus) {
  return ((value % modulus) + modulus) % modulus;
}

TEST(SkinFill, AdjacentBarsContinueOnePattern) {
  const Picture skin = Skin();
  // A caption bar of height 4 at window y = 0 and a menu bar of height 3 just under it.
  Picture caption(17, 4);
  Picture menu(17, 3);
  SkinFill(caption, caption.Bounds(), skin, 0, 0);
  SkinFill(menu, menu.Bounds(), skin, 0, 4);
  Picture whole(17, 7);
  SkinFill(whole, whole.Bounds(), skin, 0, 0);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 17; ++x) {
      const Colour bar = y < 4 ? caption.GetPixel(x, y) : menu.GetPixel(x, y - 4);
      ASSERT_EQ(bar, whole.GetPixel(x, y)) << x << "," << y;
    }
  }
}

TEST(SkinFill, StartsAtTheWindowPositionModuloTheSkin) {
  const Picture skin = Skin();
  struct Case {
    Rect area;
    int window_x, window_y;
  };
  const Case cases[] = {
      {{0, 0, 12, 5}, 7, 4},      // offset inside the skin
      {{2, 1, 6, 2}, -3, -7},     // negative window positions
      {{-4, -2, 9, 6}, 100, 50},  // area partly outside the target
  };
  for (const Case& c : cases) {
    Picture target(10, 4);
    target.Clear(kBlack);
    SkinFill(target, c.area, skin, c.window_x, c.window_y);
    for (int y = 0; y < target.height(); ++y) {
      for (int x = 0; x < target.width(); ++x) {
        const bool inside = x >= c.area.x && x < c.area.x + c.area.width && y >= c.area.y &&
                            y < c.area.y + c.area.height;
        const Colour expected = inside ? skin.GetPixel(Mod(c.window_x + x - c.area.x, 5),
                                                       Mod(c.window_y + y - c.area.y, 3))
                                       : kBlack;
        ASSERT_EQ(target.GetPixel(x, y), expected) << x << "," << y << " window " << c.window_x;
      }
    }
  }
}

TEST(SkinFill, EmptySkinLeavesTheArea) {
  Picture target(2, 2);
  target.Clear(kWhite);
  SkinFill(target, target.Bounds(), Picture(), 0, 0);
  EXPECT_EQ(target.GetPixel(1, 1), kWhite);
}

}  // namespace
}  // namespace mizuto::ui
