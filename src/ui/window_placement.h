// Where a window opens: centred in the board area, or in the whole client area when larger.
#pragma once

#include "ui/window_host.h"

namespace mizuto::ui {

// Extra pixels each way around a form: its black border.
inline constexpr int kWindowBorder = 1;

// The window rectangle (form size plus the border) for a form of the given client size.
// keep_clear: a part of the board the window should leave visible (the game's texts at its
// right); a window that would cover it is centred on the board left of it when it fits there.
Rect PlaceWindow(int form_width, int form_height, const WindowGeometry& geometry,
                 const Rect& keep_clear = {});

// The scale (pixels to the unit) a form of this client size is shown at: the interface's, or
// the largest below it, in hundredths, at which the window fits the board area; never below 1.
double FittingScale(int form_width, int form_height, const WindowGeometry& geometry, double scale);

// Keeps a dragged window reachable: its top edge inside the client area and a strip of it
// visible at every side.
Rect KeepReachable(const Rect& window, const WindowGeometry& geometry);

}  // namespace mizuto::ui
