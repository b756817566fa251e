// The Rivers route: at most three straight segments through empty cells joining two tiles, and
// the slide of the moving tile along it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/board.h"
#include "core/tiles.h"

namespace mizuto::games::rivers {

// The path the moving tile (the target) takes back to the origin: its anchor, then each turning
// cell, then the cell next to the origin where it stops. point_count is the number of segments
// plus one; the last leg is empty when the route turns at the cell next to the origin; both points
// are the anchor for adjacent tiles. Consecutive points share X or Y, an even distance apart.
struct Route {
  std::array<core::Position, 4> points{};
  int point_count = 0;
};

// The route area: even X 0..34 and Y 0..20 keeping the parity of the tiles' Y (Hard's rows are
// odd, so 1..19). Around the block it leaves three free columns on each side and two free rows
// above and below, always empty, for routes that go round.
inline constexpr int kRouteMinX = 0, kRouteMaxX = 34, kRouteMinY = 0, kRouteMaxY = 20;

// Searches depth first from origin for target: the first segment right, left, down, then up;
// from each empty cell a perpendicular segment, positive direction first, and from each of its
// empty cells a last perpendicular segment that only looks for the target. The first route in
// that order wins. Fails when either tile is off the board or the layers differ. Probes run for
// six pairs of every group after each move, so it allocates nothing.
std::optional<Route> FindRoute(const core::Board& board, core::TileNumber origin,
                               core::TileNumber target);

// The single 2-cell steps of the slide in order, without the starting cell.
std::vector<core::Position> SlideSteps(const Route& route);

// One slide step: the tile leaves its cell for `to`.
void MoveRiverTile(core::Board& board, core::TileNumber tile, core::Position to);

}  // namespace mizuto::games::rivers
