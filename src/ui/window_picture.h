// The pictures of a shown window: its skin background, the darkened copy and the shadow.
#pragma once

#include <vector>

#include "ui/picture.h"

namespace mizuto::ui {

// Width of the "Cool Window Shadow" band and how far it lies off the window.
inline constexpr int kWindowShadow = 10;
// Darkness of the band (alpha over the surface) and of the darkened copy.
inline constexpr Colour kWindowShadowColour = 0x70000000;
inline constexpr int kWindowDarken = 60;

// Fills background with the window skin inside a 1-pixel black border, raised frames inside
// it; a plain colour stands in without a skin.
void MakeWindowBackground(Picture& background, const Picture* skin);

// The shadow bands, in picture coordinates, of a window of this size at (0, 0).
std::vector<Rect> WindowShadowBands(int width, int height);

}  // namespace mizuto::ui
