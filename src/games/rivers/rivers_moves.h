// Moves left, the hint and the shuffle of Rivers, all built on the route probe.
#pragma once

#include <optional>
#include <vector>

#include "core/board.h"
#include "core/random.h"
#include "core/tiles.h"

namespace mizuto::games::rivers {

struct Pair {
  core::TileNumber first = 0, second = 0;
  friend bool operator==(const Pair&, const Pair&) = default;
};

struct Moves {
  int moves_left = 0;
  std::vector<Pair> pairs;                   // every counted pair, in enumeration order
  std::vector<core::TileNumber> free_tiles;  // each tile of a counted pair once, by group
};

// Per group 4k+1..4k+4 of the dealt tiles, the pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4):
// a pair counts when both tiles are on the board, nothing lies on either and a route joins them.
Moves CountMoves(const core::Board& board);

// Advances hint_index to (hint_index mod moves) + 1 and returns the pair at that 1-based place
// of the enumeration. Without a move it returns nothing and leaves hint_index alone.
std::optional<Pair> NextHint(const core::Board& board, int& hint_index);

// Swaps every tile with a random tile of its own layer, pass after pass, until a move exists or
// 101 passes are made; the last arrangement stays either way. Returns the moves left.
int Shuffle(core::Board& board, core::RandomGenerator& rng);

}  // namespace mizuto::games::rivers
