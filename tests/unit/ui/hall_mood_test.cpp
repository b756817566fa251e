// Mood pictures built from numbered bitmaps, and which one each game shows.
#include "ui/hall_mood.h"

#include <gtest/gtest.h>

#include <map>

namespace mizuto::ui {
namespace {

constexpr Colour kKey = Rgb(0, 0, 0);

// Base b is a plain picture of colour b; overlay b + 1 and b + 2 are 4 x 4 with a transparent
// (key-coloured) left column and their own colour elsewhere.
Picture Bitmap(int number, const std::map<int, bool>& present) {
  if (!present.count(number)) return {};
  const bool base = number == 14 || number == 17 || number == 20 || number == 23 || number == 37;
  if (base) {
    Picture p(kMoodWidth, kMoodHeight);
    p.Clear(Rgb(number, 1, 1));
    return p;
  }
  Picture overlay(4, 4);
  overlay.Clear(Rgb(number, 2, 2));
  overlay.FillRect({0, 0, 1, 4}, kKey);
  return overlay;
}

TEST(HallMood, EachBaseGivesThreePicturesWithItsOverlaysAtItsOffset) {
  std::map<int, bool> present;
  for (int b : {14, 17, 20, 23, 37}) {
    for (int i = 0; i < 3; ++i) present[b + i] = true;
  }
  present.erase(39);  // a missing overlay leaves the previous picture as it is
  present.erase(20);  // a missing base leaves its pictures empty
  const std::vector<Picture> moods =
      BuildMoodPictures([&present](int n) { return Bitmap(n, present); });
  ASSERT_EQ(moods.size(), 15u);
  struct Case {
    int index;
    int x, y;                   // overlay offset
    Colour at_overlay, beside;  // at (x + 1, y), and at (x, y) under the transparent column
  };
  const Case cases[] = {
      {0, 36, 56, Rgb(14, 1, 1), Rgb(14, 1, 1)},  {1, 36, 56, Rgb(15, 2, 2), Rgb(14, 1, 1)},
      {2, 36, 56, Rgb(16, 2, 2), Rgb(14, 1, 1)},  {4, 30, 52, Rgb(18, 2, 2), Rgb(17, 1, 1)},
      {10, 41, 48, Rgb(24, 2, 2), Rgb(23, 1, 1)}, {14, 52, 50, Rgb(38, 2, 2), Rgb(37, 1, 1)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(moods[c.index].GetPixel(c.x + 1, c.y), c.at_overlay) << c.index;
    EXPECT_EQ(moods[c.index].GetPixel(c.x, c.y), c.beside) << c.index;
  }
  for (int i : {6, 7, 8}) EXPECT_TRUE(moods[i].empty()) << i;
}

}  // namespace
}  // namespace mizuto::ui
