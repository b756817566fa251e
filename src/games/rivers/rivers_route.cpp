// The depth-first route search and the slide steps along a found route.
#include "games/rivers/rivers_route.h"

#include <algorithm>
#include <cstdlib>

namespace mizuto::games::rivers {

namespace {

// InRouteArea keeps every cell read inside these corners, so grid reads cannot leave the grid on
// any layer.
static_assert(core::BoardGrid::InRange(kRouteMinX, kRouteMinY, 1) &&
                  core::BoardGrid::InRange(kRouteMaxX, kRouteMaxY, core::BoardGrid::kMaxZ),
              "every cell the search reads must lie in the grid");

struct Step {
  int dx, dy;
};

// Tiles stand two grid units apart, so one step moves to the next tile cell.
constexpr Step kRight{2, 0}, kLeft{-2, 0}, kDown{0, 2}, kUp{0, -2};
// Directions are tried in this fixed order and the first route found is used, not necessarily the
// shortest one.
constexpr Step kFirstSegment[] = {kRight, kLeft, kDown, kUp};
// At most three segments, that is two turns.
constexpr int kLastSegment = 3;

constexpr bool InRouteArea(int x, int y) {
  return x >= kRouteMinX && x <= kRouteMaxX && y >= kRouteMinY && y <= kRouteMaxY;
}

class RouteSearch {
 public:
  // The search reads only layer z; FindRoute has already checked that both tiles lie on it.
  RouteSearch(const core::BoardGrid& grid, int z, core::TileNumber target)
      : grid_(grid), z_(z), target_(target) {}

  // first_step_ is kept because the route ends on the cell next to the origin in that direction.
  std::optional<Route> From(core::Position origin) {
    for (const Step step : kFirstSegment) {
      first_step_ = step;
      if (Scan(1, origin.x, origin.y, step)) return Assemble(origin);
    }
    return std::nullopt;
  }

 private:
  // Walks one segment. The first occupied cell ends it: found when it holds the target.
  // Before moving past an empty cell, the turns from it are tried.
  bool Scan(int segment, int x, int y, Step step) {
    for (;;) {
      x += step.dx;
      y += step.dy;
      if (!InRouteArea(x, y)) return false;
      const std::uint16_t cell = grid_.at(x, y, z_);
      if (cell != 0) {
        // Any tile other than the target blocks the segment.
        if (cell != target_) return false;
        end_ = core::MakePosition(x, y, z_);
        segments_ = segment;
        return true;
      }
      if (segment < kLastSegment) {
        // A deeper try overwrites the turn cell as the search backtracks, so turns_ holds the
        // turns of the route that succeeds.
        turns_[segment - 1] = core::MakePosition(x, y, z_);
        if (Turn(segment, x, y, step)) return true;
      }
    }
  }

  bool Turn(int segment, int x, int y, Step came) {
    // Turns are at right angles only: after a horizontal segment down and then up, after a
    // vertical one right and then left.
    const bool horizontal = came.dy == 0;
    const Step positive = horizontal ? kDown : kRight;
    const Step negative = horizontal ? kUp : kLeft;
    return Scan(segment + 1, x, y, positive) || Scan(segment + 1, x, y, negative);
  }

  // The moving tile's path runs backwards: target anchor, last turn first, then the stop.
  Route Assemble(core::Position origin) const {
    Route route;
    route.points[route.point_count++] = end_;
    // Example: with 3 segments the points are end_, turns_[1], turns_[0], then the stop; with 1
    // segment there is no turn.
    for (int k = segments_ - 2; k >= 0; --k) route.points[route.point_count++] = turns_[k];
    // The stop is the empty cell next to the origin, or the target's own cell when the two tiles
    // touch.
    route.points[route.point_count++] =
        core::MakePosition(origin.x + first_step_.dx, origin.y + first_step_.dy, z_);
    return route;
  }

  const core::BoardGrid& grid_;
  const int z_;
  const core::TileNumber target_;
  Step first_step_{};
  std::array<core::Position, 2> turns_{};
  core::Position end_{};
  int segments_ = 0;
};

constexpr int Sign(int v) {
  return (v > 0) - (v < 0);
}

}  // namespace

std::optional<Route> FindRoute(const core::Board& board, core::TileNumber origin,
                               core::TileNumber target) {
  // A tile cannot pair with itself, and both tiles must be on the board.
  if (origin == target || !board.OnBoard(origin) || !board.OnBoard(target)) return std::nullopt;
  const core::Position from = board.positions[origin];
  // Both tiles must share one valid layer; the search never crosses layers.
  if (from.z < 1 || from.z > core::BoardGrid::kMaxZ || board.positions[target].z != from.z) {
    return std::nullopt;
  }
  return RouteSearch(board.grid, from.z, target).From(from);
}

std::vector<core::Position> SlideSteps(const Route& route) {
  std::vector<core::Position> steps;
  for (int k = 1; k < route.point_count; ++k) {
    const core::Position a = route.points[k - 1];
    const core::Position b = route.points[k];
    const int dx = Sign(b.x - a.x);
    const int dy = Sign(b.y - a.y);
    // Legs are straight, so the count of steps bounds the walk even on a malformed route.
    const int count = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / 2;
    for (int s = 1; s <= count; ++s) {
      steps.push_back(core::MakePosition(a.x + 2 * s * dx, a.y + 2 * s * dy, a.z));
    }
  }
  return steps;
}

void MoveRiverTile(core::Board& board, core::TileNumber tile, core::Position to) {
  const core::Position from = board.positions[tile];
  // The old cell is cleared only when the tile is on the board, so moving a tile that is off the
  // board writes only its new cell.
  if (from.OnBoard()) board.grid.at(from.x, from.y, from.z) = 0;
  board.Place(tile, to);
}

}  // namespace mizuto::games::rivers
