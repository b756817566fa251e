// The painted window marks the new rank with a teal row, on its page only.
#include "ui/hall_window_paint.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

TEST(HallWindowPaint, NewRankRowIsTealOnItsPageOnly) {
  persist::HallTable table;
  for (int n = 1; n <= 4; ++n) table[n - 1] = {"P", "01/01/01", 60 * n, 0};
  HallWindowLinks links;
  links.table = [&table](int) -> const persist::HallTable& { return table; };
  THallWindow window({{"A"}, 1, true, 3, "P"}, links);
  const HallWindowLayout layout;
  // Near the left end of each row, clear of the rank numbers.
  auto row_pixel = [&layout](const Picture& p, int index) {
    const int y = layout.list.y + layout.row_height + 2 + layout.row_height * index + 2;
    return p.GetPixel(layout.list.x + 4, y);
  };
  const Colour teal = Rgb(0, 128, 128);

  Picture picture;
  PaintHallWindow(picture, window, {}, Untranslated, layout);
  ASSERT_EQ(picture.width(), layout.width);
  ASSERT_EQ(picture.height(), layout.height);
  for (int index = 0; index < 10; ++index) {
    EXPECT_EQ(row_pixel(picture, index) == teal, index == 2) << index;
  }
  window.SwitchClick();
  PaintHallWindow(picture, window, {}, Untranslated, layout);
  for (int index = 0; index < 10; ++index) EXPECT_NE(row_pixel(picture, index), teal) << index;
}

}  // namespace
}  // namespace mizuto::ui
