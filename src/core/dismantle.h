// Taking a marked board apart in pairs of free positions, shared by the winnable deal and shuffle.
#pragma once

#include "core/board.h"
#include "core/random.h"

namespace mizuto::core {

// Limits of one dismantling; a negative value means no limit.
struct DismantleLimits {
  int max_restarts = -1;  // restarts allowed
  int max_passes = -1;    // passes of the loop (pairs taken plus restarts) allowed
};

// Dismantles the positions a[0..m-1] (m at most kMaxTiles), whose cells in the playing area hold
// the placeholder, two free positions at a time (standard rule), into p[0..m-1]; a dead end marks
// every position again and starts over. Draws r = Random(m) until a drawn position is marked and
// free. Returns false when a limit was reached; the cells of a are then in an unspecified mix of
// placeholder and empty.
bool Dismantle(BoardGrid& grid, const Position* a, int m, RandomGenerator& rng, Position* p,
               DismantleLimits limits);

// Marks the cells of a[0..m-1] with the placeholder.
void MarkPositions(BoardGrid& grid, const Position* a, int m);

}  // namespace mizuto::core
