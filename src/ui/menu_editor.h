// The layout editor's menu bar, shown in place of the main menu while editing.
#pragma once

#include "ui/menu_item.h"

namespace mizuto::ui {

// Fills root with the editor's bar items; each runs its command when released on.
void BuildEditorMenu(MenuItem& root);

}  // namespace mizuto::ui
