// Hand-drawn Kumika boards and a frame driver for the rule tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/random.h"
#include "games/kumika/kumika_board.h"

namespace mizuto::games::kumika::testing {

// One string per row from the top (row 8 first), one character per cell from the left. '.' is a
// background of kinds 1..5 in which no two neighbours match, so it holds no line and no move;
// digits place kinds over it.
using Rows = std::array<std::string_view, kSize>;

inline std::uint8_t Background(int c, int r) {
  return static_cast<std::uint8_t>((c + 2 * r) % 5 + 1);
}

inline Board MakeBoard(const Rows& rows) {
  std::array<std::array<std::uint8_t, kSize>, kSize> kinds{};
  for (int i = 0; i < kSize; ++i) {
    const int r = kSize - i;
    for (int c = 1; c <= kSize; ++c) {
      const char ch = rows[static_cast<std::size_t>(i)].at(static_cast<std::size_t>(c - 1));
      kinds[static_cast<std::size_t>(i)][static_cast<std::size_t>(c - 1)] =
          ch == '.' ? Background(c, r) : static_cast<std::uint8_t>(ch - '0');
    }
  }
  Board board;
  board.SetKindsForTest(kinds);
  return board;
}

// The kinds row by row from the top, for comparing boards in failure messages.
inline std::string Draw(const Board& board) {
  std::string out;
  for (int r = kSize; r >= 1; --r) {
    out += '\n';
    for (int c = 1; c <= kSize; ++c) out += static_cast<char>('0' + board.at({c, r}).kind);
  }
  return out;
}

struct Settled {
  int frames = 0, noway = 0, done = 0, sequences = 0;
  int highest_chain = 0;
};

// Runs frames until nothing animates; a cap keeps a fault from hanging the test.
inline Settled Settle(Board& board, float k, core::RandomGenerator& rng) {
  Settled s;
  while (board.Animating() && s.frames < 100000) {
    const FrameEvents e = board.Frame(k, rng);
    ++s.frames;
    s.noway += e.noway ? 1 : 0;
    s.done += e.done ? 1 : 0;
    s.sequences += e.sequence_ended ? 1 : 0;
    if (e.done && board.chain_level() > s.highest_chain) s.highest_chain = board.chain_level();
  }
  return s;
}

// Keeps the new tiles from forming lines on the boards below: 1 and 2 in turn.
inline void QuietRefill(Board& board) {
  static constexpr std::uint8_t kQuiet[] = {1, 2};
  board.SetRefillForTest(kQuiet, 2);
}

}  // namespace mizuto::games::kumika::testing
