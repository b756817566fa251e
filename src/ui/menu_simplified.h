// "Simplified Menu": the entries it hides from the main menu.
#pragma once

#include <string>
#include <vector>

#include "ui/menu_model.h"

namespace mizuto::ui {

// Hides (simplified) or shows again the entries of the simplified list. Entries the form
// hides of its own stay hidden either way.
void SetTextStyle(MenuModel& menus, bool simplified);

// The entries hidden by "Simplified Menu", in menu order.
std::vector<const MenuItem*> SimplifiedMenuItems(const MenuModel& menus);

}  // namespace mizuto::ui
