// Drawing one tile face of a tile set, for any of the 43 faces.
#pragma once

#include <cairo.h>

#include "generator/tileset_style.h"

namespace mizuto::generator {

// Faces are designed on a 64 x 80 grid; DrawFace scales that grid onto the cell.
inline constexpr double kFaceUnitsWide = 64;
inline constexpr double kFaceUnitsHigh = 80;

// Draws face 1..43 (43 the blank face) into the rectangle (x, y, width, height).
void DrawFace(cairo_t* cr, int face, const TileStyle& style, double x, double y, double width,
              double height);

}  // namespace mizuto::generator
