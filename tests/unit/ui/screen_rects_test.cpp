// The screen areas for combinations of the chrome options.
#include "ui/screen_rects.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace mizuto::ui {
namespace {

// All five chrome areas are off, while caption_allowed, total_immersion and text_on_bottom keep
// their default values.
ScreenOptions AllOff() {
  ScreenOptions o;
  o.show_caption = o.show_menu = o.show_toolbar = o.show_status_bar = o.show_hall_of_fame = false;
  return o;
}

// With default options at 800 by 600, the caption and menu take 18 each and the toolbar 33, the
// status bar takes 25 at the bottom, and a 92-wide panel at the right runs from the toolbar's end
// at 69 to the status bar at 575, leaving the board 708 by 506.
TEST(CalcScreenRects, AreasForOptionCombinations) {
  ScreenOptions immersed;
  immersed.total_immersion = true;
  ScreenOptions immersed_no_menu = immersed;
  immersed_no_menu.show_menu = false;
  ScreenOptions tall_toolbar;
  tall_toolbar.text_on_bottom = true;
  ScreenOptions windowed;  // "Play in a Window" without full screen: no caption
  windowed.caption_allowed = false;
  ScreenOptions toolbar_only = AllOff();
  toolbar_only.show_toolbar = true;
  toolbar_only.text_on_bottom = true;

  // Hidden areas keep zero size at their place, such as a zero-height status bar at y 600 and a
  // zero-width panel at x 800; text_on_bottom makes the toolbar 51 high, 18 more than 33.
  struct Case {
    const char* name;
    ScreenOptions options;
    Rect menu, toolbar, status, panel, board;
  } cases[] = {
      {"defaults",
       {},
       {0, 18, 800, 18},
       {0, 36, 800, 33},
       {0, 575, 800, 25},
       {708, 69, 92, 506},
       {0, 69, 708, 506}},
      {"all off",
       AllOff(),
       {0, 0, 800, 0},
       {0, 0, 800, 0},
       {0, 600, 800, 0},
       {800, 0, 0, 600},
       {0, 0, 800, 600}},
      {"total immersion keeps the menu bar",
       immersed,
       {0, 0, 800, 18},
       {0, 18, 800, 0},
       {0, 600, 800, 0},
       {800, 18, 0, 582},
       {0, 18, 800, 582}},
      {"total immersion without menu",
       immersed_no_menu,
       {0, 0, 800, 0},
       {0, 0, 800, 0},
       {0, 600, 800, 0},
       {800, 0, 0, 600},
       {0, 0, 800, 600}},
      {"text on bottom",
       tall_toolbar,
       {0, 18, 800, 18},
       {0, 36, 800, 51},
       {0, 575, 800, 25},
       {708, 87, 92, 488},
       {0, 87, 708, 488}},
      {"caption not allowed",
       windowed,
       {0, 0, 800, 18},
       {0, 18, 800, 33},
       {0, 575, 800, 25},
       {708, 51, 92, 524},
       {0, 51, 708, 524}},
      {"toolbar alone",
       toolbar_only,
       {0, 0, 800, 0},
       {0, 0, 800, 51},
       {0, 600, 800, 0},
       {800, 51, 0, 549},
       {0, 51, 800, 549}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenRects r = CalcScreenRects(800, 600, c.options);
    EXPECT_EQ(r.menu, c.menu);
    EXPECT_EQ(r.toolbar, c.toolbar);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.hall_of_fame, c.panel);
    EXPECT_EQ(r.board, c.board);
  }
}

// The caption is 18 high only when it is shown, allowed and not in total immersion; in every case
// the menu starts right below it.
TEST(CalcScreenRects, CaptionNeedsTickAllowanceAndNoImmersion) {
  struct Case {
    bool show, allowed, immersed;
    int height;
  } cases[] = {{true, true, false, 18},
               {false, true, false, 0},
               {true, false, false, 0},
               {true, true, true, 0}};
  for (const Case& c : cases) {
    ScreenOptions o;
    o.show_caption = c.show;
    o.caption_allowed = c.allowed;
    o.total_immersion = c.immersed;
    const ScreenRects r = CalcScreenRects(640, 480, o);
    EXPECT_EQ(r.caption, (Rect{0, 0, 640, c.height}));
    EXPECT_EQ(r.menu.y, c.height);
  }
}

TEST(CalcScreenRects, TinyClientLeavesAnEmptyBoardNotANegativeOne) {
  // At defaults the chrome takes 18+18+33 above and 25 below, 94 pixels in all, so these heights
  // leave the board little or no room; sizes must stay non-negative, and the board must not end
  // past the client bottom unless the toolbar already does.
  for (int height : {0, 30, 80, 100}) {
    const ScreenRects r = CalcScreenRects(50, height, ScreenOptions{});
    EXPECT_GE(r.board.height, 0) << height;
    EXPECT_GE(r.board.width, 0) << height;
    EXPECT_GE(r.status.height, 0) << height;
    EXPECT_LE(r.board.y + r.board.height, std::max(height, r.toolbar.y + r.toolbar.height));
  }
}

}  // namespace
}  // namespace mizuto::ui
