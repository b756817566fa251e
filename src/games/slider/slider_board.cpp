/*
 * Slider's rules on a 9 x 9 grid: the random deal, the draw of the next tiles, the path search,
 * the removal of lines and the arrival of new tiles. PathSearch walks depth first from the target
 * toward the selected cell, keeping the path in fixed arrays. RemoveLines first marks every cell
 * of every run RunLength finds and then empties the marked cells, so cells shared by runs are
 * counted once. PlaceNextTiles calls RemoveLines after each tile it places, so a line made by one
 * arrival is gone before the next tile lands.
 */
#include "games/slider/slider_board.h"

#include <algorithm>

namespace mizuto::games::slider {
namespace {

// Sizes the visited, path and marked arrays, one slot per cell.
constexpr int kCells = kSize * kSize;

struct Step {
  int da, db;
};
using NeighbourOrder = std::array<Step, 4>;

// da moves across (a), db moves down (b), so up lowers b.
constexpr Step kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1}, kDown{0, 1};

// The orders the path search tries the neighbours in, named by where the goal lies.
constexpr NeighbourOrder kRightSame{kRight, kUp, kLeft, kDown};
constexpr NeighbourOrder kLeftSame{kLeft, kUp, kRight, kDown};
constexpr NeighbourOrder kUpSame{kUp, kLeft, kRight, kDown};
constexpr NeighbourOrder kDownSame{kDown, kLeft, kRight, kUp};
// The same order as kRightSame: right first, then up.
constexpr NeighbourOrder kRightUp{kRight, kUp, kLeft, kDown};
constexpr NeighbourOrder kRightDown{kRight, kDown, kLeft, kUp};
constexpr NeighbourOrder kLeftUp{kLeft, kUp, kRight, kDown};
constexpr NeighbourOrder kLeftDown{kLeft, kDown, kRight, kUp};

// The steps toward `goal` come first.
constexpr const NeighbourOrder& OrderToward(Cell from, Cell goal) {
  // From (3,5) toward a goal at (6,2), the goal is right and above, so the search tries right, up,
  // left, then down.
  if (goal.a > from.a) return goal.b < from.b ? kRightUp : goal.b > from.b ? kRightDown : kRightSame;
  if (goal.a < from.a) return goal.b < from.b ? kLeftUp : goal.b > from.b ? kLeftDown : kLeftSame;
  // Same column: up when the goal lies above, otherwise down; Visit returns before asking for a
  // goal equal to its own cell.
  return goal.b < from.b ? kUpSame : kDownSame;
}

class PathSearch {
 public:
  PathSearch(const Board& board, Cell selected) : board_(board), selected_(selected) {}

  // Run may be called only once per PathSearch, because visited_, length_ and found_ are never
  // reset.
  bool Run(Cell target) {
    Visit(target);
    return found_;
  }

  // The path as the search walked it, target first.
  const Cell* begin() const { return path_.data(); }
  // Only the first length_ entries are the path; after a failed search every Visit has popped its
  // cell, so length_ is 0.
  const Cell* end() const { return path_.data() + length_; }

 private:
  // The same row-major layout as Board's own index.
  static int Index(Cell c) { return (c.b - 1) * kSize + (c.a - 1); }

  bool Enterable(Cell c) const {
    // The selected cell holds a tile but must still be enterable, since it is where the search
    // ends.
    return Board::Inside(c) && !visited_[Index(c)] && (board_.at(c) == 0 || c == selected_);
  }

  // Depth is bounded by the 81 cells.
  void Visit(Cell c) {
    // A cell stays visited after backtracking, so each cell is entered at most once per search and
    // the path found need not be the shortest.
    visited_[Index(c)] = true;
    path_[length_++] = c;
    if (c == selected_) {
      found_ = true;
      return;
    }
    for (const Step s : OrderToward(c, selected_)) {
      const Cell next{c.a + s.da, c.b + s.db};
      if (!Enterable(next)) continue;
      Visit(next);
      if (found_) return;
    }
    // Dead end: this cell leaves the path but stays visited.
    --length_;
  }

  const Board& board_;
  const Cell selected_;
  std::array<bool, kCells> visited_{};
  std::array<Cell, kCells> path_{};
  int length_ = 0;
  bool found_ = false;
};

// The three directions going up a row, the two along it, the three going down.
constexpr std::array<Step, 8> kLineDirections{{
    {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

constexpr int kLineLength = 5;

// The number of cells of the run that starts at `start` and heads along `d`.
int RunLength(const Board& board, Cell start, Step d) {
  // Only called on occupied starts, so kind begins as a real tile.
  std::uint8_t kind = board.at(start);
  int length = 1;
  for (Cell c{start.a + d.da, start.b + d.db}; Board::Inside(c); c = {c.a + d.da, c.b + d.db}) {
    const std::uint8_t here = board.at(c);
    if (here == 0) break;
    // Joker, joker, 3, 3, 3: kind stays 7 through the second joker, becomes 3 at the first 3, and
    // the run counts 5.
    if (kind == kJoker) {
      // A run led by jokers takes the kind of its first other tile.
      kind = here;
    } else if (here != kind && here != kJoker) {
      break;
    }
    ++length;
  }
  return length;
}

}  // namespace

int Occupied(const Board& board) {
  int count = 0;
  for (int b = 1; b <= kSize; ++b)
    for (int a = 1; a <= kSize; ++a)
      if (board.at({a, b}) != 0) ++count;
  return count;
}

void DealStart(Board& board, bool easy, core::RandomGenerator& rng) {
  board.Clear();
  // Each loop redraws until it finds an empty cell; five tiles always fit on the cleared board.
  for (int i = 0; i < 5; ++i) {
    Cell c;
    do {
      c.a = static_cast<int>(rng.Random(kSize)) + 1;
      c.b = static_cast<int>(rng.Random(kSize)) + 1;
    } while (board.at(c) != 0);
    // Easy draws kinds 1..7, so the joker is one of seven; Hard draws 1..6.
    board.at(c) = static_cast<std::uint8_t>(rng.Random(easy ? 7 : 6) + 1);
  }
}

std::array<std::uint8_t, 3> DrawNextTiles(bool easy, core::RandomGenerator& rng) {
  std::array<std::uint8_t, 3> next{};
  for (auto& tile : next) {
    if (!easy) {
      // Stored as kind - 1, so Hard gives 0..5.
      tile = static_cast<std::uint8_t>(rng.Random(6));
      continue;
    }
    std::uint32_t drawn = rng.Random(7);
    // A drawn 6 is the joker; the redraw turns it into a plain 0..5.
    if (drawn == kJoker - 1 && rng.Random(5) < 3) drawn = rng.Random(6);
    tile = static_cast<std::uint8_t>(drawn);
  }
  return next;
}

std::vector<Cell> FindPath(const Board& board, Cell selected, Cell target) {
  // A cell off the board gives an empty path at once.
  if (!Board::Inside(selected) || !Board::Inside(target)) return {};
  PathSearch search(board, selected);
  if (!search.Run(target)) return {};
  std::vector<Cell> path(search.begin(), search.end());
  // The search records the target first; the result starts at selected.
  std::reverse(path.begin(), path.end());
  return path;
}

int RemoveLines(Board& board) {
  std::array<bool, kCells> marked{};
  for (int b = 1; b <= kSize; ++b) {
    for (int a = 1; a <= kSize; ++a) {
      const Cell start{a, b};
      if (board.at(start) == 0) continue;
      for (const Step d : kLineDirections) {
        const int length = RunLength(board, start, d);
        if (length < kLineLength) continue;
        // The i-th cell of the run: from (3,2) along (1,1), i = 4 marks (7,6).
        for (int i = 0; i < length; ++i)
          marked[(b - 1 + i * d.db) * kSize + (a - 1 + i * d.da)] = true;
      }
    }
  }
  // Two runs of five crossing on one cell mark and remove 9 tiles, not 10.
  int removed = 0;
  for (int b = 1; b <= kSize; ++b) {
    for (int a = 1; a <= kSize; ++a) {
      if (!marked[(b - 1) * kSize + (a - 1)]) continue;
      board.at({a, b}) = 0;
      ++removed;
    }
  }
  return removed;
}

Arrival PlaceNextTiles(Board& board, const std::array<std::uint8_t, 3>& next,
                       core::RandomGenerator& rng) {
  Arrival arrival;
  // A full board would leave no cell to draw; the game has ended already.
  if (Occupied(board) == kCells) {
    arrival.board_full = true;
    return arrival;
  }
  // The redraw loop ends because the board is known not to be full before each tile.
  for (const std::uint8_t tile : next) {
    Cell c;
    do {
      c.a = static_cast<int>(rng.Random(kSize)) + 1;
      c.b = static_cast<int>(rng.Random(kSize)) + 1;
    } while (board.at(c) != 0);
    // Back from the stored kind - 1 to the cell value.
    board.at(c) = static_cast<std::uint8_t>(tile + 1);
    arrival.cells[static_cast<std::size_t>(arrival.placed++)] = c;
    // Lines may free cells before the next tile is placed.
    arrival.removed += RemoveLines(board);
    // The remaining tiles are not placed; placed tells how many were.
    if (Occupied(board) == kCells) {
      arrival.board_full = true;
      break;
    }
  }
  return arrival;
}

}  // namespace mizuto::games::slider
