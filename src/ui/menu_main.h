// The main menu of the game form, item by item.
#pragma once

#include "ui/menu_item.h"

namespace mizuto::ui {

// Fills root (an empty item) with the main menu's bar items and everything under them.
void BuildMainMenu(MenuItem& root);

}  // namespace mizuto::ui
