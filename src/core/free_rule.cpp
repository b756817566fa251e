// The free-tile rule: side and top conditions on the cell grid.
#include "core/free_rule.h"

namespace mizuto::core {

namespace {

bool ColumnEmpty(const BoardGrid& g, int x, int y, int z) {
  return g.at(x, y - 1, z) == 0 && g.at(x, y, z) == 0 && g.at(x, y + 1, z) == 0;
}

bool RowEmpty(const BoardGrid& g, int x, int y, int z) {
  return g.at(x - 1, y, z) == 0 && g.at(x, y, z) == 0 && g.at(x + 1, y, z) == 0;
}

bool TopOpen(const BoardGrid& g, int x, int y, int z) {
  if (z >= BoardGrid::kMaxZ) return true;
  const int above = z + 1;
  for (int dy = -1; dy <= 1; ++dy) {
    if (!RowEmpty(g, x, y + dy, above)) return false;
  }
  return true;
}

bool Positioned(const Position& p) {
  return p.OnBoard() && BoardGrid::InPlayArea(p.x, p.y, p.z);
}

}  // namespace

bool IsFreeAt(const BoardGrid& grid, int x, int y, int z) {
  return (ColumnEmpty(grid, x - 2, y, z) || ColumnEmpty(grid, x + 2, y, z)) &&
         TopOpen(grid, x, y, z);
}

bool IsFreeVerticalAt(const BoardGrid& grid, int x, int y, int z) {
  return (RowEmpty(grid, x, y - 2, z) || RowEmpty(grid, x, y + 2, z)) && TopOpen(grid, x, y, z);
}

bool Dispo(const Board& board, int tile, GameMode mode, bool vertical_variation) {
  // The layout editor takes any tile; the games with rules of their own never ask.
  if (mode == GameMode::kEditor) return true;
  if (tile < 1 || tile > kMaxTiles) return false;
  const Position p = board.positions[tile];
  // Positions come from saved games and the network too: never test outside the play area.
  if (!Positioned(p)) return false;
  return vertical_variation ? IsFreeVerticalAt(board.grid, p.x, p.y, p.z)
                            : IsFreeAt(board.grid, p.x, p.y, p.z);
}

int FreeTiles(const BoardGrid& grid) {
  int n = 0;
  for (int z = 1; z <= kBoardLayers; ++z) {
    for (int y = 1; y <= kBoardRows; ++y) {
      for (int x = 1; x <= kBoardColumns; ++x) {
        if (grid.at(x, y, z) != 0 && IsFreeAt(grid, x, y, z)) ++n;
      }
    }
  }
  return n;
}

}  // namespace mizuto::core
