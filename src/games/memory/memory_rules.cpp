/*
 * Deals Memory tiles onto one layer of random grid cells and gives each tile number the face it
 * shows when turned up. Deal places tiles 1..N two grid units apart on the grid of the chosen
 * difficulty. MemoryFace gives tiles 2k - 1 and 2k the same entry of kPairFaces, the same pairing
 * that IsPair tests.
 */
#include "games/memory/memory_rules.h"

#include <array>

namespace mizuto::games::memory {

namespace {

struct Grid {
  int columns, rows, first_x, first_y;
};

// Easy's 8 by 4 cells hold exactly its 32 tiles and Hard's 10 by 6 cells exactly its 60, so the
// deal fills every cell.
constexpr Grid GridOf(Difficulty difficulty) {
  return difficulty == Difficulty::kEasy ? Grid{8, 4, 10, 7} : Grid{10, 6, 8, 5};
}

// Flowers, seasons, dragons and winds first, so that no two pairs look alike.
constexpr std::array<core::TileFace, 30> kPairFaces = {
    28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
    1,  3,  5,  7,  9,  10, 12, 14, 16, 18, 19, 21, 23, 25, 27};

}  // namespace

int TileCountOf(Difficulty difficulty) {
  return difficulty == Difficulty::kEasy ? 32 : 60;
}

void Deal(core::Board& board, Difficulty difficulty, core::RandomGenerator& rng) {
  board.Clear();
  const Grid grid = GridOf(difficulty);
  const int count = TileCountOf(difficulty);
  for (int tile = 1; tile <= count; ++tile) {
    int x = 0, y = 0;
    // Draws again while the cell is taken; with as many cells as tiles, the last tile keeps
    // drawing until it lands on the one free cell.
    do {
      x = grid.first_x + 2 * static_cast<int>(rng.Random(grid.columns));
      y = grid.first_y + 2 * static_cast<int>(rng.Random(grid.rows));
    } while (board.grid.at(x, y, 1) != 0);
    board.Place(tile, core::MakePosition(x, y, 1));
  }
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(count);
}

core::TileFace MemoryFace(int tile) {
  if (tile < 1 || tile > 2 * static_cast<int>(kPairFaces.size())) return 0;
  // Example: tiles 5 and 6 both give (tile + 1) / 2 - 1 = 2, so both show face 30.
  return kPairFaces[(tile + 1) / 2 - 1];
}

}  // namespace mizuto::games::memory
