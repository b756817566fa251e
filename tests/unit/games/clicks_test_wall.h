// Hand-drawn Clicks walls for the rule tests: one string per row, '.' empty, digits for kinds.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "games/clicks/clicks_wall.h"

namespace mizuto::games::clicks::testing {

// The strings are the bottom rows of the wall, top to bottom, each 18 cells wide; the rows
// above them stay empty.
inline Wall WallFrom(std::initializer_list<std::string_view> bottom_rows) {
  if (bottom_rows.size() > static_cast<std::size_t>(kRows))
    throw std::invalid_argument("more rows than the wall has");
  Wall wall;
  int row = kRows - static_cast<int>(bottom_rows.size()) + 1;
  for (const std::string_view line : bottom_rows) {
    if (line.size() != static_cast<std::size_t>(kColumns))
      throw std::invalid_argument("a row is not 18 cells wide: " + std::string(line));
    for (int c = 1; c <= kColumns; ++c) {
      const char cell = line[static_cast<std::size_t>(c - 1)];
      wall.at(c, row) = cell == '.' ? 0 : static_cast<std::uint8_t>(cell - '0');
    }
    ++row;
  }
  return wall;
}

// The whole play area, one line per row from the top, in the notation of WallFrom.
inline std::string Picture(const Wall& wall) {
  std::string picture;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const int kind = wall.at(c, r);
      picture += kind == 0 ? '.' : static_cast<char>('0' + kind);
    }
    picture += '\n';
  }
  return picture;
}

// No tile hangs over an empty cell, and the occupied columns of each half stand together
// against the middle line.
inline bool IsSettled(const Wall& wall) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r < kRows; ++r)
      if (wall.at(c, r) != 0 && wall.at(c, r + 1) == 0) return false;
  const int middle = kColumns / 2;
  for (int c = 2; c <= middle; ++c)
    if (wall.at(c - 1, kRows) != 0 && wall.at(c, kRows) == 0) return false;
  for (int c = middle + 1; c < kColumns; ++c)
    if (wall.at(c + 1, kRows) != 0 && wall.at(c, kRows) == 0) return false;
  return true;
}

}  // namespace mizuto::games::clicks::testing
