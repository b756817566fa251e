// Shuffling the tiles still on the board: the winnable shuffle and the random shuffle.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/board.h"
#include "core/deal.h"
#include "core/game_mode.h"
#include "core/host.h"
#include "core/random.h"

namespace mizuto::core {

// Counts the moves of a board by the rule of the game being played.
using MoveCounter = std::function<int(const Board&)>;

// Winnable shuffle: dismantles the tiles on the board and deals the remaining matching pairs
// back as units. Randomizes from the counter first. Returns false, with the board exactly as it
// was, when fewer than two tiles are free or the dismantling needs more than 200 steps.
bool ShuffleBoard(Board& board, RandomGenerator& rng, std::uint64_t randomize_counter,
                  StackRule rule, DismantleOrder* order = nullptr);

inline constexpr int kMaxDismantleSteps = 200;
inline constexpr int kMaxShufflePasses = 101;

// Random shuffle: passes of random swaps until count_moves finds a move, at most 101 passes.
// With keep_layers a tile only swaps within its layer (a flat block). Returns the number of
// passes made.
int RandomShuffle(Board& board, RandomGenerator& rng, bool keep_layers,
                  const MoveCounter& count_moves);

struct ShuffleReport {
  int moves = 0;              // moves counted after the shuffle
  std::uint32_t penalty = 0;  // seconds to add to the penalty
  std::string status;         // the status text shown
};

// The Shuffle command's work: picks the shuffle, then reports it on the status line, asks for
// new tile geometry and a redraw, and tells the network hook. The caller adds the penalty.
ShuffleReport ShuffleNow(Board& board, RandomGenerator& rng, std::uint64_t randomize_counter,
                         GameMode mode, const CoreOptions& options, const MoveCounter& count_moves,
                         Host& host);

}  // namespace mizuto::core
