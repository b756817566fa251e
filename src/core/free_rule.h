// The free-tile rule of the stacked board, standard and vertical.
#pragma once

#include "core/board.h"
#include "core/game_mode.h"

namespace mizuto::core {

// Standard rule on board cells: left or right side open on layer z, nothing above.
// (x, y, z) must lie in the playing area.
bool IsFreeAt(const BoardGrid& grid, int x, int y, int z);

// Vertical Variation: the side condition looks above (y - 2) and below (y + 2) instead.
bool IsFreeVerticalAt(const BoardGrid& grid, int x, int y, int z);

// True when tile is free for the player. The editor treats every tile as free; a tile off the
// board is never free otherwise.
bool Dispo(const Board& board, int tile, GameMode mode, bool vertical_variation);

// Number of occupied playing-area cells that are free by the standard rule (layout editor).
int FreeTiles(const BoardGrid& grid);

}  // namespace mizuto::core
