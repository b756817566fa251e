// The right-click popup menu of a game in play.
#pragma once

#include "ui/menu_item.h"

namespace mizuto::ui {

// Fills root with the popup's entries; "Menu" shares the "Show Menu" setting.
void BuildPopupMenu(MenuItem& root);

}  // namespace mizuto::ui
