// Our own 16 x 16 toolbar icons, drawn with Cairo when the skin brings none.
#pragma once

#include "ui/picture.h"
#include "ui/toolbar.h"

namespace mizuto::ui {

inline constexpr int kToolIconSize = 16;

// Draws the button's icon with its top-left corner at (x, y); greyed when disabled.
void DrawToolIcon(Picture& target, ToolButton button, int x, int y, bool enabled);

}  // namespace mizuto::ui
