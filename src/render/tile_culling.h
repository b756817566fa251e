// Which sides and faces of a layout tile can be seen, judged from its neighbours on the grid.
#pragma once

#include "core/board.h"

namespace mizuto::render {

struct VisibleSides {
  bool right = false;
  bool left = false;
  bool top = false;
  bool bottom = false;
  friend bool operator==(const VisibleSides&, const VisibleSides&) = default;
};

// Sides of the tile anchored at (x, y, z), which must lie in the play area. A side is hidden by
// a neighbour two cells away on the same layer that covers it: one level with the tile, or two
// half-row neighbours on both halves. The 2D view has only left and bottom sides; while the
// shuffle spin runs every side shows.
VisibleSides SidesShown(const core::BoardGrid& grid, int x, int y, int z, bool go_3d,
                        bool spinning);

// With simple cubes, a face below layer 5 covered by a tile straight above it, whose
// neighbourhood is symmetric on all four sides, cannot be seen and is left out.
bool FaceHidden(const core::BoardGrid& grid, int x, int y, int z, bool simple_cubes);

}  // namespace mizuto::render
