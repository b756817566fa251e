// The tiled skin fill of bars and window backgrounds, anchored to window coordinates.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

// Fills area of target by repeating skin. (window_x, window_y) is where area's top-left corner
// lies in the window; the tiling starts at skin point (window_x mod width, window_y mod height),
// so areas drawn into different pictures continue one pattern without a seam. An empty skin
// leaves the area as it is.
void SkinFill(Picture& target, const Rect& area, const Picture& skin, int window_x, int window_y);

}  // namespace mizuto::ui
