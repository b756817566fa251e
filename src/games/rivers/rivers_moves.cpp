// Counting the Rivers moves, choosing the hint pair and shuffling within layers.
#include "games/rivers/rivers_moves.h"

#include <array>

#include "core/shuffle.h"
#include "games/rivers/rivers_route.h"

namespace mizuto::games::rivers {

namespace {

constexpr int kGroupSize = 4;
// The six index pairs within a group of four, in the order the header lists.
constexpr std::array<std::array<int, 2>, 6> kPairsOfGroup{
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// A tile of Hard's lower layer stays unplayable while the upper one lies on it.
bool Covered(const core::Board& board, core::TileNumber tile) {
  const core::Position p = board.positions[tile];
  // Only the cell directly above on the next layer counts; a tile on the top layer is never
  // covered.
  return p.z < core::BoardGrid::kMaxZ && board.grid.at(p.x, p.y, p.z + 1) != 0;
}

bool Playable(const core::Board& board, core::TileNumber tile) {
  return board.OnBoard(tile) && !Covered(board, tile);
}

}  // namespace

Moves CountMoves(const core::Board& board) {
  Moves moves;
  // Caps the count at kMaxTiles, so a larger tile_count never indexes past the tile tables.
  const int count = board.tile_count <= core::kMaxTiles ? board.tile_count : core::kMaxTiles;
  moves.pairs.reserve(static_cast<std::size_t>(count / kGroupSize * kPairsOfGroup.size()));
  moves.free_tiles.reserve(static_cast<std::size_t>(count));
  // Groups run 1-4, 5-8, and so on; a final group of fewer than four tiles is skipped. Example: 84
  // tiles give 21 groups.
  for (int first = 1; first + kGroupSize - 1 <= count; first += kGroupSize) {
    std::array<bool, kGroupSize> playable{};
    for (int k = 0; k < kGroupSize; ++k) {
      playable[k] = Playable(board, static_cast<core::TileNumber>(first + k));
    }
    std::array<bool, kGroupSize> in_pair{};
    for (const auto& [i, j] : kPairsOfGroup) {
      if (!playable[i] || !playable[j]) continue;
      const auto a = static_cast<core::TileNumber>(first + i);
      const auto b = static_cast<core::TileNumber>(first + j);
      // The route search runs only after the cheaper checks on both tiles pass.
      if (!FindRoute(board, a, b)) continue;
      moves.pairs.push_back(Pair{a, b});
      in_pair[i] = in_pair[j] = true;
    }
    // A tile that belongs to several counted pairs is added to free_tiles once.
    for (int k = 0; k < kGroupSize; ++k) {
      if (in_pair[k]) moves.free_tiles.push_back(static_cast<core::TileNumber>(first + k));
    }
  }
  moves.moves_left = static_cast<int>(moves.pairs.size());
  return moves;
}

std::optional<Pair> NextHint(const core::Board& board, int& hint_index) {
  const Moves moves = CountMoves(board);
  if (moves.moves_left == 0) return std::nullopt;
  // Example: with 5 moves, hint_index 5 becomes (5 % 5) + 1 = 1 and wraps to the first pair, and 0
  // or a negative value also gives 1. The pair count can change between calls as the board
  // changes.
  hint_index = (hint_index > 0 ? hint_index % moves.moves_left : 0) + 1;
  return moves.pairs[static_cast<std::size_t>(hint_index - 1)];
}

int Shuffle(core::Board& board, core::RandomGenerator& rng) {
  int moves_left = 0;
  // The callback saves each count it makes, so the value for the final arrangement can be returned
  // after the shuffle ends.
  core::RandomShuffle(board, rng, /*keep_layers=*/true, [&moves_left](const core::Board& b) {
    moves_left = CountMoves(b).moves_left;
    return moves_left;
  });
  return moves_left;
}

}  // namespace mizuto::games::rivers
