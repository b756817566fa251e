// The chrome options read off the View menu and the entries "Total Immersion" disables.
#include "ui/menu_view_options.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Checking "Total" disables the four show entries, while "ShowMenu" stays enabled. The bar keeps
// its 18 pixels at the top, and the board takes the remaining 600 − 18 = 582.
TEST(ViewOptions, TotalImmersionDisablesTheFourShowEntriesAndKeepsTheMenuBar) {
  MenuModel menus;
  menus.Click(menus.Item("Total"));
  UpdateViewEntries(menus, false);
  for (const char* name : {"ShowCaption", "Toolbar1", "ShowHallFame", "ShowTitle"}) {
    EXPECT_FALSE(menus.Item(name).enabled) << name;
  }
  EXPECT_TRUE(menus.Item("ShowMenu").enabled);
  const ScreenRects r = CalcScreenRects(800, 600, ViewOptions(menus, false));
  EXPECT_EQ(r.menu, (Rect{0, 0, 800, 18}));
  EXPECT_EQ(r.board, (Rect{0, 18, 800, 582}));

  // A second click clears "Total", and the 18-pixel caption comes back.
  menus.Click(menus.Item("Total"));
  UpdateViewEntries(menus, false);
  EXPECT_TRUE(menus.Item("Toolbar1").enabled);
  EXPECT_EQ(CalcScreenRects(800, 600, ViewOptions(menus, false)).caption.height, 18);
}

// In "WindowPlay" the caption is off and its entry disabled, unless the second argument is true.
TEST(ViewOptions, CaptionOnlyOutsideWindowPlayOrInFullScreen) {
  MenuModel menus;
  menus.Click(menus.Item("WindowPlay"));
  UpdateViewEntries(menus, false);
  EXPECT_FALSE(menus.Item("ShowCaption").enabled);
  EXPECT_FALSE(ViewOptions(menus, false).caption_allowed);
  UpdateViewEntries(menus, true);
  EXPECT_TRUE(menus.Item("ShowCaption").enabled);
  EXPECT_TRUE(ViewOptions(menus, true).caption_allowed);
}

TEST(ViewOptions, ToolbarLayoutFollowsTheCheckedEntry) {
  MenuModel menus;
  // "Text on right" is the default.
  EXPECT_EQ(ToolbarLayoutOf(menus), ToolbarLayout::kTextOnRight);
  menus.Click(menus.Item("TextOnBottom1"));
  EXPECT_EQ(ToolbarLayoutOf(menus), ToolbarLayout::kTextOnBottom);
  EXPECT_TRUE(ViewOptions(menus, false).text_on_bottom);
  menus.Click(menus.Item("NoText1"));
  EXPECT_EQ(ToolbarLayoutOf(menus), ToolbarLayout::kNoText);
}

}  // namespace
}  // namespace mizuto::ui
