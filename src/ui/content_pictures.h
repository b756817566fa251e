// Pictures of the content folders as the game uses them: tile sets, small sets, tile size.
#pragma once

#include <filesystem>

#include "core/tiles.h"
#include "ui/picture.h"
#include "ui/picture_result.h"

namespace mizuto::ui {

// A tile set read from its file and brought to the 9 x 5 grid (an old 370 x 568 sheet is
// converted), with the size of its cells.
struct TileSetPicture {
  PictureResult result;
  core::CellDimensions cell;
};
TileSetPicture LoadTileSet(const std::filesystem::path& path);

// Small tile sets: a strip of square tiles, the joker last when the set has eight.
inline constexpr int kOldSmallSetWidth = 304;  // seven tiles on a 38-pixel pitch
inline constexpr int kSmallTileSide = 32;
inline constexpr int kOldSmallSetTiles = 7;

// A 304-pixel-wide strip has its seven 32 x 32 tiles at x = 38 i + 6; they are moved to
// x = 32 i, giving a 224 x 32 strip (seven tiles, no joker). Any other picture is unchanged.
Picture PrepareSmallSet(Picture picture);
// Read and prepared.
PictureResult LoadSmallSet(const std::filesystem::path& path);
// Complete (with a joker tile of its own) when the width is eight times the height.
bool SmallSetComplete(const Picture& small_set);

// The size tiles are drawn at for a window and the tile set's cells: the largest size with the
// cells' proportions that fits 17 tiles across and 10 down, never above the cell size, the
// width made even.
core::CellDimensions DisplayedTileSize(int window_width, int window_height,
                                       core::CellDimensions cell);

}  // namespace mizuto::ui
