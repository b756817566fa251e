// The Rivers block: its two variants and the deal that fills it.
#pragma once

#include "core/board.h"
#include "core/random.h"

namespace mizuto::games::rivers {

enum class Difficulty { kEasy, kHard };

// 84 tiles on one layer (Easy) or 144 on two layers (Hard).
int TileCountOf(Difficulty difficulty);

// Clears the board and deals tiles 1..N onto the block in tile order: for each tile a column,
// then a row, drawn again while that cell of its layer is taken. Hard fills layer 1 with the
// first half of the tiles, then layer 2 with the rest. The caller seeds the generator.
void Deal(core::Board& board, Difficulty difficulty, core::RandomGenerator& rng);

}  // namespace mizuto::games::rivers
