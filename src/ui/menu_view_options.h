// The chrome options as the View menu's marks hold them, and the entries they enable.
#pragma once

#include "ui/menu_model.h"
#include "ui/screen_rects.h"
#include "ui/toolbar.h"

namespace mizuto::ui {

// The screen options from the marks; full_screen: the display is in full screen mode.
ScreenOptions ViewOptions(const MenuModel& menus, bool full_screen);

// The toolbar layout of the checked "Toolbar layout" entry.
ToolbarLayout ToolbarLayoutOf(const MenuModel& menus);

// "Total Immersion" disables the four "Show" entries it overrides (and enables them again
// when unticked); "Show Caption" is enabled only while "Play in a Window" is off or the
// display is in full screen mode. Run after either option or the display mode changes.
void UpdateViewEntries(MenuModel& menus, bool full_screen);

}  // namespace mizuto::ui
