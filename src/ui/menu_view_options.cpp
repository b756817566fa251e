// Reading the chrome options off the View menu and enabling the entries that depend on them.
#include "ui/menu_view_options.h"

namespace mizuto::ui {

namespace {

// An item missing from all three menus counts as unchecked.
bool Mark(const MenuModel& menus, const char* name) {
  const MenuItem* item = menus.Find(name);
  return item != nullptr && menus.Checked(*item);
}

}  // namespace

ScreenOptions ViewOptions(const MenuModel& menus, bool full_screen) {
  ScreenOptions o;
  o.show_caption = Mark(menus, "ShowCaption");
  // The caption is barred only when WindowPlay is checked outside full screen.
  o.caption_allowed = !Mark(menus, "WindowPlay") || full_screen;
  o.show_menu = Mark(menus, "ShowMenu");
  o.show_toolbar = Mark(menus, "Toolbar1");
  o.text_on_bottom = ToolbarLayoutOf(menus) == ToolbarLayout::kTextOnBottom;
  o.show_status_bar = Mark(menus, "ShowTitle");
  o.show_hall_of_fame = Mark(menus, "ShowHallFame");
  o.total_immersion = Mark(menus, "Total");
  return o;
}

ToolbarLayout ToolbarLayoutOf(const MenuModel& menus) {
  // TextOnBottom1 wins over NoText1; with neither checked, text goes on the right.
  if (Mark(menus, "TextOnBottom1")) return ToolbarLayout::kTextOnBottom;
  if (Mark(menus, "NoText1")) return ToolbarLayout::kNoText;
  return ToolbarLayout::kTextOnRight;
}

void UpdateViewEntries(MenuModel& menus, bool full_screen) {
  const bool immersed = Mark(menus, "Total");
  for (const char* name : {"ShowCaption", "Toolbar1", "ShowHallFame", "ShowTitle"}) {
    // Total disables all four entries. Item asserts that each name exists.
    menus.Item(name).enabled = !immersed;
  }
  if (!immersed) {
    // This overrides the loop's value for ShowCaption, so it must come after the loop.
    menus.Item("ShowCaption").enabled = !Mark(menus, "WindowPlay") || full_screen;
  }
}

}  // namespace mizuto::ui
