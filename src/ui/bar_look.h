// Colours and frames the bars share.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

// Used under the skin's place when there is no skin picture yet.
inline constexpr Colour kBarFallback = Rgb(54, 62, 92);
inline constexpr Colour kFrameLight = Rgb(200, 200, 210);
inline constexpr Colour kFrameDark = Rgb(30, 30, 30);

// Fills area with the skin (continuing its pattern from the window point), or the fallback
// colour when there is no skin.
void FillBar(Picture& target, const Rect& area, const Picture* skin, int window_x, int window_y);

// A raised frame, or a pressed one.
void ButtonFrame(Picture& target, const Rect& rect, bool pressed);

}  // namespace mizuto::ui
