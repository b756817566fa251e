// The live stacked board: the cell grid with its margins, tile positions and counts.
#pragma once

#include <array>
#include <cstdint>

#include "core/tiles.h"

namespace mizuto::core {

// A cell value that marks an anchor not yet given a tile, only while a deal or shuffle runs.
inline constexpr std::uint16_t kPlaceholder = 155;

// Playing area: X 1..34, Y 1..20, Z 1..5.
inline constexpr int kBoardColumns = 34;
inline constexpr int kBoardRows = 20;
inline constexpr int kBoardLayers = 5;

// Cells X -2..38, Y -2..22, Z 0..5. The margins and layer 0 stay empty, so every neighbour test
// of the free rule reads inside the array without bounds checks.
class BoardGrid {
 public:
  static constexpr int kMinX = -2, kMaxX = 38, kMinY = -2, kMaxY = 22, kMinZ = 0, kMaxZ = 5;
  static constexpr int kWidth = kMaxX - kMinX + 1;
  static constexpr int kHeight = kMaxY - kMinY + 1;
  static constexpr int kDepth = kMaxZ - kMinZ + 1;

  static constexpr bool InRange(int x, int y, int z) {
    return x >= kMinX && x <= kMaxX && y >= kMinY && y <= kMaxY && z >= kMinZ && z <= kMaxZ;
  }
  static constexpr bool InPlayArea(int x, int y, int z) {
    return x >= 1 && x <= kBoardColumns && y >= 1 && y <= kBoardRows && z >= 1 && z <= kBoardLayers;
  }

  // x, y, z must be InRange.
  std::uint16_t& at(int x, int y, int z) { return cells_[Index(x, y, z)]; }
  std::uint16_t at(int x, int y, int z) const { return cells_[Index(x, y, z)]; }

  void Clear() { cells_.fill(0); }
  friend bool operator==(const BoardGrid&, const BoardGrid&) = default;

 private:
  static constexpr int Index(int x, int y, int z) {
    return ((z - kMinZ) * kHeight + (y - kMinY)) * kWidth + (x - kMinX);
  }
  std::array<std::uint16_t, kWidth * kHeight * kDepth> cells_{};
};

// Anchor of a tile; (0, 0, 0) when it is not on the board.
struct Position {
  std::int8_t x = 0;
  std::int8_t y = 0;
  std::int8_t z = 0;

  constexpr bool OnBoard() const { return x != 0 || y != 0; }
  friend bool operator==(const Position&, const Position&) = default;
};

constexpr Position MakePosition(int x, int y, int z) {
  return {static_cast<std::int8_t>(x), static_cast<std::int8_t>(y), static_cast<std::int8_t>(z)};
}

// The board of a stacked-tile game.
struct Board {
  BoardGrid grid;
  std::array<Position, kMaxTiles + 1> positions{};  // TilePositions; entry 0 holds no tile
  std::uint16_t tile_count = 0;                     // TileCount
  std::uint16_t tiles_left = 0;                     // TilesLeft

  void Clear() {
    grid.Clear();
    positions.fill(Position{});
    tile_count = 0;
    tiles_left = 0;
  }
  // Tile t in 1..144 with a position on the board.
  bool OnBoard(int tile) const {
    return tile >= 1 && tile <= kMaxTiles && positions[tile].OnBoard();
  }
  // Puts tile t at p, in both the cell and the position table.
  void Place(int tile, Position p) {
    positions[tile] = p;
    grid.at(p.x, p.y, p.z) = static_cast<std::uint16_t>(tile);
  }
  friend bool operator==(const Board&, const Board&) = default;
};

}  // namespace mizuto::core
