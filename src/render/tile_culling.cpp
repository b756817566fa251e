// Side and face culling on the cell grid.
#include "render/tile_culling.h"

namespace mizuto::render {

namespace {

bool Occupied(const core::BoardGrid& g, int x, int y, int z) {
  return g.at(x, y, z) != 0;
}

bool Agree(const core::BoardGrid& g, int x1, int y1, int x2, int y2, int z) {
  return Occupied(g, x1, y1, z) == Occupied(g, x2, y2, z);
}

// Column nx beside the tile covers its side: a tile level with it, or tiles on both half rows.
bool ColumnCovers(const core::BoardGrid& g, int nx, int y, int z) {
  return Occupied(g, nx, y, z) || (Occupied(g, nx, y - 1, z) && Occupied(g, nx, y + 1, z));
}

bool RowCovers(const core::BoardGrid& g, int x, int ny, int z) {
  return Occupied(g, x, ny, z) || (Occupied(g, x - 1, ny, z) && Occupied(g, x + 1, ny, z));
}

}  // namespace

VisibleSides SidesShown(const core::BoardGrid& grid, int x, int y, int z, bool go_3d,
                        bool spinning) {
  if (spinning) return {true, true, true, true};
  VisibleSides sides;
  sides.right = go_3d && !ColumnCovers(grid, x + 2, y, z);
  sides.left = !ColumnCovers(grid, x - 2, y, z);
  sides.top = go_3d && !RowCovers(grid, x, y - 2, z);
  sides.bottom = !RowCovers(grid, x, y + 2, z);
  return sides;
}

bool FaceHidden(const core::BoardGrid& grid, int x, int y, int z, bool simple_cubes) {
  if (!simple_cubes || z >= core::kBoardLayers) return false;
  return Occupied(grid, x, y, z + 1) && Agree(grid, x - 2, y - 1, x - 2, y + 1, z) &&
         Agree(grid, x + 2, y - 1, x + 2, y + 1, z) && Agree(grid, x - 1, y + 2, x + 1, y + 2, z) &&
         Agree(grid, x - 1, y - 2, x + 1, y - 2, z);
}

}  // namespace mizuto::render
