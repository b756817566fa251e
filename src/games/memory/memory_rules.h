// Memory's deal and face table: pairs of tiles 2k - 1 and 2k, each pair with a face of its own.
#pragma once

#include "core/board.h"
#include "core/random.h"
#include "core/tiles.h"

namespace mizuto::games::memory {

enum class Difficulty { kEasy, kHard };

int TileCountOf(Difficulty difficulty);  // 32 or 60

// Clears the board and lays tiles 1..N face down on one layer, each on a random free cell.
void Deal(core::Board& board, Difficulty difficulty, core::RandomGenerator& rng);

// The face a Memory tile shows when turned up; 0 outside 1..60.
core::TileFace MemoryFace(int tile);

// Tiles a and b are the two tiles of one pair.
constexpr bool IsPair(int a, int b) {
  return a != b && a >= 1 && b >= 1 && (a + 1) / 2 == (b + 1) / 2;
}

}  // namespace mizuto::games::memory
