// Hand-placed Rivers boards for the rule tests.
#pragma once

#include <initializer_list>
#include <ostream>
#include <vector>

#include "core/board.h"

namespace mizuto::games::rivers::testing {

struct Placed {
  int tile, x, y, z;
};

// An empty board of the full tile set with the given tiles at the given anchors.
inline core::Board MakeBoard(std::initializer_list<Placed> tiles) {
  core::Board b;
  b.tile_count = core::kMaxTiles;
  for (const auto& p : tiles) {
    b.Place(p.tile, core::MakePosition(p.x, p.y, p.z));
    ++b.tiles_left;
  }
  return b;
}

// Adds a row of tiles at Y = y, X = x_from..x_to step 2, numbered from first_tile by `stride`
// (a stride of 4 keeps every tile in a group of its own).
inline void AddRow(core::Board& b, int y, int z, int x_from, int x_to, int first_tile,
                   int stride = 1) {
  int tile = first_tile;
  for (int x = x_from; x <= x_to; x += 2, tile += stride) {
    b.Place(tile, core::MakePosition(x, y, z));
    ++b.tiles_left;
  }
}

// The same down a column: X = x, Y = y_from..y_to step 2.
inline void AddColumn(core::Board& b, int x, int z, int y_from, int y_to, int first_tile,
                      int stride = 1) {
  int tile = first_tile;
  for (int y = y_from; y <= y_to; y += 2, tile += stride) {
    b.Place(tile, core::MakePosition(x, y, z));
    ++b.tiles_left;
  }
}

inline core::Position At(int x, int y, int z = 1) {
  return core::MakePosition(x, y, z);
}

// Tiles on the board whose cell names them back; -1 when cells and positions disagree.
inline int ConsistentTileCount(const core::Board& b) {
  int on_board = 0;
  for (int t = 1; t <= core::kMaxTiles; ++t) {
    const core::Position p = b.positions[t];
    if (!p.OnBoard()) continue;
    if (b.grid.at(p.x, p.y, p.z) != t) return -1;
    ++on_board;
  }
  int occupied = 0;
  for (int z = core::BoardGrid::kMinZ; z <= core::BoardGrid::kMaxZ; ++z)
    for (int y = core::BoardGrid::kMinY; y <= core::BoardGrid::kMaxY; ++y)
      for (int x = core::BoardGrid::kMinX; x <= core::BoardGrid::kMaxX; ++x)
        if (b.grid.at(x, y, z) != 0) ++occupied;
  return occupied == on_board ? on_board : -1;
}

}  // namespace mizuto::games::rivers::testing

namespace mizuto::core {
inline std::ostream& operator<<(std::ostream& os, const Position& p) {
  return os << '(' << int{p.x} << ',' << int{p.y} << ',' << int{p.z} << ')';
}
}  // namespace mizuto::core
