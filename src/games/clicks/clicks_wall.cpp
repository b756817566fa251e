#include "games/clicks/clicks_wall.h"

namespace mizuto::games::clicks {
namespace {

// Columns 1..kLeftHalfEnd close rightward, the others leftward; none crosses this line.
constexpr int kLeftHalfEnd = kColumns / 2;

bool InPlay(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}

bool HasSameNeighbour(const Wall& wall, int column, int row, std::uint8_t kind) {
  return wall.at(column + 1, row) == kind || wall.at(column, row + 1) == kind ||
         wall.at(column - 1, row) == kind || wall.at(column, row - 1) == kind;
}

// After a fall a column holds tiles exactly when its bottom cell does.
bool ColumnEmpty(const Wall& wall, int column) { return wall.at(column, kRows) == 0; }

bool AnyTileIn(const Wall& wall, int first_column, int last_column) {
  for (int c = first_column; c <= last_column; ++c)
    if (!ColumnEmpty(wall, c)) return true;
  return false;
}

void CopyColumn(Wall& wall, int from, int to) {
  for (int r = 1; r <= kRows; ++r) wall.at(to, r) = wall.at(from, r);
}

void ClearColumn(Wall& wall, int column) {
  for (int r = 1; r <= kRows; ++r) wall.at(column, r) = 0;
}

bool Fall(Wall& wall) {
  bool moved = false;
  for (int r = 1; r < kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      if (wall.at(c, r) != 0 && wall.at(c, r + 1) == 0) {
        wall.at(c, r + 1) = wall.at(c, r);
        wall.at(c, r) = 0;
        moved = true;
      }
    }
  }
  return moved;
}

bool CloseLeftHalf(Wall& wall) {
  bool moved = false;
  for (int c = kLeftHalfEnd; c >= 1; --c) {
    if (!ColumnEmpty(wall, c) || !AnyTileIn(wall, 1, c - 1)) continue;
    for (int k = c; k >= 2; --k) CopyColumn(wall, k - 1, k);
    ClearColumn(wall, 1);
    moved = true;
  }
  return moved;
}

bool CloseRightHalf(Wall& wall) {
  bool moved = false;
  for (int c = kLeftHalfEnd + 1; c < kColumns; ++c) {
    if (!ColumnEmpty(wall, c) || !AnyTileIn(wall, c + 1, kColumns)) continue;
    for (int k = c; k < kColumns; ++k) CopyColumn(wall, k + 1, k);
    ClearColumn(wall, kColumns);
    moved = true;
  }
  return moved;
}

struct Cell {
  std::int8_t column, row;
};

// Every cell enters the stack at most once, so the play area bounds its depth.
using CellStack = std::array<Cell, kTileCount>;

// Walks the cells joined to (column, row) by up, down, left and right steps that `take` accepts;
// take marks each cell it accepts, so none is taken twice and the stack never overflows.
template <class Take>
void Flood(int column, int row, Take take) {
  CellStack stack;
  int size = 0;
  auto push = [&](int c, int r) {
    if (take(c, r)) stack[size++] = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r)};
  };
  push(column, row);
  while (size > 0) {
    const Cell cell = stack[--size];
    push(cell.column + 1, cell.row);
    push(cell.column, cell.row + 1);
    push(cell.column - 1, cell.row);
    push(cell.column, cell.row - 1);
  }
}

}  // namespace

int KindsOf(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::kEasy:
      return 4;
    case Difficulty::kNormal:
      return 5;
    case Difficulty::kHard:
      return 6;
  }
  return 4;
}

void Deal(Wall& wall, int kinds, core::RandomGenerator& rng) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      wall.at(c, r) = static_cast<std::uint8_t>(rng.Random(static_cast<std::uint32_t>(kinds)) + 1);
}

int TilesLeft(const Wall& wall) {
  int left = 0;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (wall.at(c, r) != 0) ++left;
  return left;
}

bool Removable(const Wall& wall, int column, int row) {
  if (!InPlay(column, row)) return false;
  const std::uint8_t kind = wall.at(column, row);
  return kind != 0 && HasSameNeighbour(wall, column, row, kind);
}

int RemoveGroup(Wall& wall, int column, int row) {
  if (!Removable(wall, column, row)) return 0;
  const std::uint8_t kind = wall.at(column, row);
  int removed = 0;
  // A cell is emptied as it is taken, so the border (always empty) and taken cells stop the
  // fill alike.
  Flood(column, row, [&](int c, int r) {
    if (wall.at(c, r) != kind) return false;
    wall.at(c, r) = 0;
    ++removed;
    return true;
  });
  return removed;
}

bool SettlePass(Wall& wall) {
  const bool fell = Fall(wall);
  const bool left_closed = CloseLeftHalf(wall);
  const bool right_closed = CloseRightHalf(wall);
  return fell || left_closed || right_closed;
}

int Settle(Wall& wall) {
  int passes = 0;
  while (SettlePass(wall)) ++passes;
  return passes;
}

int CountGroups(const Wall& wall) {
  std::array<bool, (kColumns + 2) * (kRows + 2)> visited{};
  auto seen = [&](int c, int r) -> bool& { return visited[c * (kRows + 2) + r]; };
  int groups = 0;
  for (int c = 1; c <= kColumns; ++c) {
    for (int r = 1; r <= kRows; ++r) {
      if (seen(c, r) || !Removable(wall, c, r)) continue;
      ++groups;
      const std::uint8_t kind = wall.at(c, r);
      Flood(c, r, [&](int pc, int pr) {
        if (seen(pc, pr) || wall.at(pc, pr) != kind) return false;
        seen(pc, pr) = true;
        return true;
      });
    }
  }
  return groups;
}

}  // namespace mizuto::games::clicks
