// Boards for the Hashira tests: a well with tiles placed by hand and a column dropped onto them.
#pragma once

#include <array>
#include <set>
#include <tuple>
#include <vector>

#include "core/random.h"
#include "games/hashira/hashira_well.h"

namespace mizuto::games::hashira::testing {

// x, y, kind of a tile placed in play.
struct Placed {
  int x, y, kind;
};
using Cells = std::set<std::tuple<int, int>>;  // (x, y)

inline StepEvents& operator|=(StepEvents& a, const StepEvents& b) {
  a.landed |= b.landed;
  a.cleared |= b.cleared;
  a.game_over |= b.game_over;
  return a;
}

// A started Easy well (or the given difficulty) holding the tiles.
inline Well WellWith(const std::vector<Placed>& board, core::RandomGenerator& rng,
                     int difficulty = 1) {
  Well well;
  well.Start(difficulty, rng);
  for (const Placed& p : board) well.PlaceForTest(p.x, p.y, p.kind);
  return well;
}

// A column of the given kinds (top, middle, bottom) entering above the well at x.
inline void PlaceColumn(Well& well, int x, std::array<int, 3> kinds) {
  for (int i = 0; i < 3; ++i) well.PlaceForTest(x, -96 + 32 * i, kinds[static_cast<std::size_t>(i)]);
  well.ForcePhaseForTest(Phase::kFalling);
}

// Holds Down until the column lands; returns what the landing step did.
inline StepEvents DropUntilLanded(Well& well, core::RandomGenerator& rng, float k = 1) {
  well.KeyDown(Key::kDrop);
  for (int i = 0; i < 1000; ++i) {
    const StepEvents events = well.Step(k, 1.0, true, rng);
    if (events.landed || events.game_over) {
      well.KeyUp();
      return events;
    }
  }
  well.KeyUp();
  return {};
}

// Steps until the chain has resolved and the next column has entered; returns what happened on
// the way.
inline StepEvents ResolveUntilNextColumn(Well& well, core::RandomGenerator& rng) {
  StepEvents all;
  for (int i = 0; i < 1000 && well.phase() != Phase::kFalling && !all.game_over; ++i)
    all |= well.Step(1, 1.0, true, rng);
  return all;
}

// The tiles in the given state, the entering column (the last three records) left out when one
// is falling.
inline Cells CellsInState(const Well& well, int state) {
  Cells cells;
  auto tiles = well.tiles();
  std::size_t end = tiles.size();
  if (well.phase() == Phase::kFalling && end >= 3) end -= 3;
  for (std::size_t i = 0; i < end; ++i)
    if (tiles[i].state == state) cells.emplace(tiles[i].x, static_cast<int>(tiles[i].y));
  return cells;
}

}  // namespace mizuto::games::hashira::testing
