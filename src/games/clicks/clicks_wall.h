// The Clicks wall and its rules: dealing, the group under a click, its removal and the settling
// that lets tiles fall and closes emptied columns toward the middle.
#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"

namespace mizuto::games::clicks {

inline constexpr int kColumns = 18, kRows = 12, kTileCount = kColumns * kRows;

// The wall with its border of empty cells: columns 0..19, rows 0..13 (row 1 at the top), so
// neighbour tests and the group fill never leave it. 0 = empty, 1..n = a kind.
class Wall {
 public:
  std::uint8_t at(int column, int row) const { return cells_[Index(column, row)]; }
  std::uint8_t& at(int column, int row) { return cells_[Index(column, row)]; }
  friend bool operator==(const Wall&, const Wall&) = default;

 private:
  // Column-major, so a whole column is one contiguous run of cells.
  static constexpr int Index(int column, int row) { return column * (kRows + 2) + row; }
  std::array<std::uint8_t, (kColumns + 2) * (kRows + 2)> cells_{};
};

enum class Difficulty { kEasy, kNormal, kHard };
int KindsOf(Difficulty difficulty);  // 4, 5, 6

// Every cell, column by column from the left and top to bottom within a column: Random(n) + 1.
void Deal(Wall& wall, int kinds, core::RandomGenerator& rng);

int TilesLeft(const Wall& wall);

// The cell holds a kind and one of its four neighbours holds the same kind. Cells outside the
// play area are never removable.
bool Removable(const Wall& wall, int column, int row);

// Empties the connected group (up/down/left/right) of the cell's kind; returns how many cells
// were emptied (0 when not Removable: then nothing changes).
int RemoveGroup(Wall& wall, int column, int row);

// One settling pass: a) fall, rows top to bottom (a tile may fall several rows in one pass),
// b) left half closing toward the middle (c from 9 down to 1), c) right half (c from 10 up to
// 17). Returns whether anything moved.
bool SettlePass(Wall& wall);

// Passes until one changes nothing; returns the number of passes that changed something.
int Settle(Wall& wall);

// The moves left: the number of groups of at least two tiles.
int CountGroups(const Wall& wall);

}  // namespace mizuto::games::clicks
