// Hand-drawn Slider boards for the rule tests.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "games/slider/slider_board.h"

namespace mizuto::games::slider::testing {

using Rows = std::array<std::string_view, kSize>;

// One string per row from the top, one character per cell from the left: '.' empty, '1'..'7'
// (7 the joker).
inline Board MakeBoard(const Rows& rows) {
  Board board;
  for (int b = 1; b <= kSize; ++b) {
    const std::string_view row = rows[static_cast<std::size_t>(b - 1)];
    for (int a = 1; a <= kSize; ++a) {
      const char ch = row.at(static_cast<std::size_t>(a - 1));
      board.at({a, b}) = ch == '.' ? 0 : static_cast<std::uint8_t>(ch - '0');
    }
  }
  return board;
}

inline std::string Draw(const Board& board) {
  std::string out;
  for (int b = 1; b <= kSize; ++b) {
    out += '\n';
    for (int a = 1; a <= kSize; ++a) {
      const std::uint8_t v = board.at({a, b});
      out += v == 0 ? '.' : static_cast<char>('0' + v);
    }
  }
  return out;
}

// A full board without a single pair of equal neighbours in any of the eight directions: the
// kind changes by 1 across, 2 down and 3 or 5 diagonally (mod 6).
inline Board NoPairsBoard() {
  Board board;
  for (int b = 1; b <= kSize; ++b)
    for (int a = 1; a <= kSize; ++a) board.at({a, b}) = static_cast<std::uint8_t>((a + 2 * b) % 6 + 1);
  return board;
}

}  // namespace mizuto::games::slider::testing

namespace mizuto::games::slider {
inline std::ostream& operator<<(std::ostream& os, const Cell& c) {
  return os << '(' << c.a << ',' << c.b << ')';
}
}  // namespace mizuto::games::slider
