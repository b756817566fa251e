// Conversion of the older 370 x 568 tile-set arrangement into the 9 x 5 grid of faces.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kLegacyTileSetWidth = 370;
inline constexpr int kLegacyTileSetHeight = 568;
inline constexpr int kLegacyCellWidth = 40;
inline constexpr int kLegacyCellHeight = 50;

// A 370 x 568 picture becomes the 360 x 250 grid of 40 x 50 cells: each face is the blank
// tile, ANDed with the face's mask, ORed with its symbol; the blank face is the blank tile
// alone. A picture of any other size is returned unchanged.
Picture ConvertLegacyTileSet(Picture picture);

}  // namespace mizuto::ui
