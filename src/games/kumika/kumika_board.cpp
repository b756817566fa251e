/*
 * Keeps an 8 by 8 grid of tile kinds, with drawn and resting positions, and runs one swap and its
 * whole chain as a state machine that Frame drives. BeginSwap exchanges two tiles and snapshots
 * the grid. StepSwap slides them home, then either swaps them back or marks the lines and starts a
 * clear. StepFlash empties the marked cells, Refill drops in new kinds from a queue, and StepFall
 * slides everything to rest and looks for new lines at a higher chain level. swap_a_, flash_,
 * falling_ and fade_ together decide Animating, and sequence_ reports the chain's end once all of
 * them are idle.
 */
#include "games/kumika/kumika_board.h"

#include <algorithm>
#include <cmath>

namespace mizuto::games::kumika {
namespace {

using Kinds = std::array<std::array<std::uint8_t, kSize>, kSize>;  // [c - 1][r - 1]

// Steps per frame in scene units at k = 1: with cells 1.1 apart, a swap takes 22 frames and a
// one-cell fall takes 10.
constexpr float kSwapSpeed = 0.05f;
constexpr float kFallSpeed = 0.12f;
constexpr float kFadeSpeed = 0.03f;
// Equals the 1.1 spacing of TargetX and TargetY, so a new tile starts exactly one cell above the
// tile it lands on.
constexpr float kCellPitch = 1.1f;
// Flash length in frames at k = 1; StartClear divides it by k.
constexpr float kFlashFrames = 35.0f;

// Toward the target on each axis by at most step, landing exactly on it. True when it moved.
bool MoveToward(Cell& cell, float step) {
  // The min/max clamp lands exactly on the target, so AtTarget can compare with == and needs no
  // tolerance.
  const auto approach = [step](float& value, float target) {
    if (value == target) return false;
    value = value < target ? std::min(value + step, target) : std::max(value - step, target);
    return true;
  };
  // Both approaches run before they are combined, so x and y advance in the same frame without
  // short-circuiting.
  const bool moved_x = approach(cell.x, cell.tx);
  const bool moved_y = approach(cell.y, cell.ty);
  return moved_x || moved_y;
}

bool AtTarget(const Cell& cell) {
  return cell.x == cell.tx && cell.y == cell.ty;
}

// Runs of three or more along one line of the board; at(i) reads the i-th cell of the line.
template <typename At, typename OnRun>
void ForEachRun(At at, OnRun on_run) {
  // start is the first index of the current run of equal values, and i goes up to kSize inclusive
  // so the last run is closed too. Runs of kind 0 are skipped, and on_run gets the half-open
  // range. Example: 2,2,2,5 reaches i = 3, sees 5 differ from 2 and reports (0, 3).
  int start = 0;
  for (int i = 1; i <= kSize; ++i) {
    if (i < kSize && at(i) == at(start)) continue;
    if (at(start) != 0 && i - start >= 3) on_run(start, i);
    start = i;
  }
}

// Returns at the first line it finds, checking column a and row a together for each a.
bool HasLine(const Kinds& kinds) {
  for (int a = 0; a < kSize; ++a) {
    bool found = false;
    const auto hit = [&found](int, int) { found = true; };
    ForEachRun([&](int i) { return kinds[a][i]; }, hit);  // up column a
    ForEachRun([&](int i) { return kinds[i][a]; }, hit);  // across row a
    if (found) return true;
  }
  return false;
}

}  // namespace

// Marks are only added here, never cleared, so the count includes cells that were already marked.
// A cell in both a row run and a column run counts once: three across and three down sharing one
// cell give 5.
int SpotLines(Grid& grid) {
  for (int a = 0; a < kSize; ++a) {
    ForEachRun([&](int i) { return grid[a][i].kind; },
               [&](int from, int to) {
                 for (int i = from; i < to; ++i) grid[a][i].marked = true;
               });
    ForEachRun([&](int i) { return grid[i][a].kind; },
               [&](int from, int to) {
                 for (int i = from; i < to; ++i) grid[i][a].marked = true;
               });
  }
  int marked = 0;
  for (const auto& column : grid)
    for (const Cell& cell : column) marked += cell.marked ? 1 : 0;
  return marked;
}

// Kinds go back to 0 and every tile rests on its target; the score, the undo data and the queue
// are left as they are.
void Board::ResetCells() {
  for (int c = 1; c <= kSize; ++c) {
    for (int r = 1; r <= kSize; ++r) {
      Cell& cell = grid_[c - 1][r - 1];
      cell = Cell{};
      cell.x = cell.tx = TargetX(c);
      cell.y = cell.ty = TargetY(r);
    }
  }
  swap_a_ = swap_b_ = {};
  swap_back_ = falling_ = sequence_ = false;
  flash_ = flash_start_ = 0;
  fade_ = 0;
}

void Board::Start(int kinds, core::RandomGenerator& rng) {
  kinds_ = kinds;
  ResetCells();
  // Draws are shifted up by one because kind 0 means an empty cell.
  const auto draw = [&] {
    return static_cast<std::uint8_t>(rng.Random(static_cast<std::uint32_t>(kinds_)) + 1);
  };
  for (auto& column : grid_)
    for (Cell& cell : column) cell.kind = draw();
  // Redrawing only the marked cells can make new lines, so the scan repeats until a pass finds
  // none.
  while (SpotLines(grid_) > 0) {
    for (auto& column : grid_) {
      for (Cell& cell : column) {
        if (!cell.marked) continue;
        cell.kind = draw();
        cell.marked = false;
      }
    }
  }
  // 2 is not the kept value 1, so the first clearing swap draws a fresh queue.
  queue_index_ = 2;
  undo_available_ = false;
  score_ = penalty_ = 0;
  chain_level_ = last_points_ = 0;
}

bool Board::Animating() const {
  // swap_a_.c is 0 only when no swap is under way; StepSwap and Back reset it.
  return swap_a_.c != 0 || flash_ > 0 || falling_ || fade_ > 0;
}

bool Board::BeginSwap(CellRef a, CellRef b) {
  if (Animating()) return false;
  const auto inside = [](CellRef x) {
    return x.c >= 1 && x.c <= kSize && x.r >= 1 && x.r <= kSize;
  };
  if (!inside(a) || !inside(b)) return false;
  // A Manhattan distance of at most 1 allows a direct neighbour or the cell itself.
  if (std::abs(a.c - b.c) + std::abs(a.r - b.r) > 1) return false;
  // The snapshot becomes the undo grid only if this swap goes on to clear something.
  before_swap_ = grid_;
  swap_a_ = a;
  swap_b_ = b;
  swap_back_ = false;
  ExchangeTiles();
  return true;
}

// The tiles trade kinds and places, so each starts from the other's cell and slides home.
void Board::ExchangeTiles() {
  Cell& a = cell(swap_a_);
  Cell& b = cell(swap_b_);
  std::swap(a.kind, b.kind);
  std::swap(a.x, b.x);
  std::swap(a.y, b.y);
}

// Each step can set up state that a later step reads in the same frame: a clearing swap starts the
// flash, which counts once at once, and the flash's last frame refills and sets falling_, though
// the fall itself moves from the next frame on.
FrameEvents Board::Frame(float k, core::RandomGenerator& rng) {
  FrameEvents events;
  if (swap_a_.c != 0) StepSwap(k, rng, events);
  if (falling_) StepFall(k, events);
  StepFlash();
  StepFade(k);
  // sequence_ is set only by a clearing swap, so a swap that slides back ends without this event.
  if (sequence_ && flash_ == 0 && fade_ <= 0 && !falling_) {
    sequence_ = false;
    events.sequence_ended = true;
  }
  return events;
}

bool Board::StepSwap(float k, core::RandomGenerator& rng, FrameEvents& events) {
  Cell& a = cell(swap_a_);
  Cell& b = cell(swap_b_);
  MoveToward(a, kSwapSpeed * k);
  // A swap of a cell with itself steps only once per frame.
  if (!(swap_a_ == swap_b_)) MoveToward(b, kSwapSpeed * k);
  // Both travel the same way, but rounding may bring one a frame later; wait for both.
  if (!AtTarget(a) || !AtTarget(b)) return false;
  // The return slide has finished; resetting both refs ends the animation.
  if (swap_back_) {
    swap_back_ = false;
    swap_a_ = swap_b_ = {};
    return true;
  }
  const int marked = SpotLines(grid_);
  // No line was made: the second exchange sends both tiles back along the same paths.
  if (marked == 0) {
    events.noway = true;
    swap_back_ = true;
    ExchangeTiles();
    return true;
  }
  swap_a_ = swap_b_ = {};
  // before_swap_ holds the grid as BeginSwap found it, and score_ does not yet include this clear,
  // so Back undoes the whole chain.
  undo_grid_ = before_swap_;
  undo_score_ = score_;
  undo_available_ = true;
  // queue_index_ 1 means the queue is kept, after Back, Restore with a queue or the test setter,
  // so the swap after an undo gets the same new tiles as the undone one. Any other value draws a
  // fresh queue.
  if (queue_index_ != 1) {
    for (std::uint16_t& kind : queue_)
      kind = static_cast<std::uint16_t>(rng.Random(static_cast<std::uint32_t>(kinds_)) + 1);
    queue_index_ = 1;
  }
  events.done = true;
  sequence_ = true;
  StartClear(marked, 1, k);
  return true;
}

void Board::StartClear(int marked, int chain_level, float k) {
  chain_level_ = chain_level;
  // Example: 3 cells at chain 1 score 10; 5 cells at chain 2 score 2 × 3 × 10 = 60.
  last_points_ = chain_level * (marked - 2) * 10;
  score_ += static_cast<std::uint32_t>(last_points_);
  ComputeCentre();
  // 35 frames at k = 1 and 17 at k = 2, never below 1, so the flash lasts about as long at any
  // frame rate.
  flash_ = std::max(1, static_cast<int>(std::floor(kFlashFrames / k)));
  flash_start_ = flash_;
}

// Averages the resting positions of the marked cells; with none marked, the previous centre stays.
void Board::ComputeCentre() {
  float sx = 0, sy = 0;
  int n = 0;
  for (const auto& column : grid_) {
    for (const Cell& c : column) {
      if (!c.marked) continue;
      sx += c.tx;
      sy += c.ty;
      ++n;
    }
  }
  if (n == 0) return;
  centre_x_ = sx / static_cast<float>(n);
  centre_y_ = sy / static_cast<float>(n);
}

void Board::StepFall(float k, FrameEvents& events) {
  bool moved = false;
  for (auto& column : grid_)
    for (Cell& c : column) moved = MoveToward(c, kFallSpeed * k) || moved;
  if (moved) return;
  falling_ = false;
  // New lines are looked for only once every tile is at rest; they continue the chain one level
  // higher.
  const int marked = SpotLines(grid_);
  if (marked == 0) return;
  events.done = true;
  StartClear(marked, chain_level_ + 1, k);
}

void Board::StepFlash() {
  if (flash_ <= 0) return;
  // One count per frame whatever k is, because StartClear already scaled flash_ by k.
  if (--flash_ > 0) return;
  for (auto& column : grid_) {
    for (Cell& c : column) {
      if (!c.marked) continue;
      c.kind = 0;
      c.marked = false;
    }
  }
  Refill();
}

void Board::StepFade(float k) {
  if (fade_ <= 0) return;
  // From 1 down to 0 by 0.03 × k, about 34 frames at k = 1; at zero no tile is fresh any longer.
  fade_ = std::max(0.0f, fade_ - kFadeSpeed * k);
  if (fade_ > 0) return;
  for (auto& column : grid_)
    for (Cell& c : column) c.fresh = false;
}

// Empty cells are filled lowest row first, leftmost first: the column above slides down one
// row and a new tile enters one cell above the top one, so stacked new tiles keep their order.
void Board::Refill() {
  // Each pass fills one empty cell, the leftmost in the lowest row that has one, so the loop runs
  // once per cleared cell.
  for (;;) {
    int col = 0, row = 0;
    for (int r = 1; r <= kSize && col == 0; ++r) {
      for (int c = 1; c <= kSize; ++c) {
        if (grid_[c - 1][r - 1].kind == 0) {
          col = c;
          row = r;
          break;
        }
      }
    }
    if (col == 0) break;
    auto& column = grid_[col - 1];
    for (int r = row; r < kSize; ++r) {
      Cell& to = column[r - 1];
      const Cell& from = column[r];
      to.kind = from.kind;
      to.fresh = from.fresh;
      to.marked = false;
      // Only the drawn position is copied, not the target, so the tile keeps its place on screen
      // and StepFall slides it down.
      to.x = from.x;
      to.y = from.y;
    }
    Cell& top = column[kSize - 1];
    // A chain longer than the queue is not expected; reusing it beats reading past its end.
    const int slot = (queue_index_ - 1) % kQueueLength;
    top.kind = static_cast<std::uint8_t>(queue_[static_cast<std::size_t>(slot)]);
    ++queue_index_;
    top.fresh = true;
    top.marked = false;
    top.x = top.tx;
    top.y += kCellPitch;
  }
  // The fresh tiles start fading in at once; the fall moves from the next Frame on.
  falling_ = true;
  fade_ = 1.0f;
}

int Board::CountMoves() const {
  // Works on a copy of the kinds so that swaps can be tried and undone without touching the grid.
  Kinds kinds{};
  for (int c = 0; c < kSize; ++c)
    for (int r = 0; r < kSize; ++r) kinds[c][r] = grid_[c][r].kind;
  const auto makes_line = [&kinds](int c1, int r1, int c2, int r2) {
    std::swap(kinds[c1][r1], kinds[c2][r2]);
    const bool line = HasLine(kinds);
    std::swap(kinds[c1][r1], kinds[c2][r2]);
    return line;
  };
  int moves = 0;
  for (int c = 0; c < kSize; ++c) {
    for (int r = 0; r < kSize; ++r) {
      // right is tried only when up fails, so a cell counts once even when both of its swaps work,
      // and each swap is tried only from its lower or left cell. HasLine scans the whole board, so
      // a line already on it would make every tried swap count.
      const bool up = r + 1 < kSize && makes_line(c, r, c, r + 1);
      const bool right = !up && c + 1 < kSize && makes_line(c, r, c + 1, r);
      if (up || right) ++moves;
    }
  }
  return moves;
}

bool Board::Back() {
  if (!undo_available_) return false;
  grid_ = undo_grid_;
  score_ = undo_score_;
  // Example: a score of 5 with no penalty yet gives a penalty of 5, not 10.
  penalty_ = std::min(penalty_ + 10, score_);
  // The next clearing swap reuses the queue and so draws the same new tiles as the undone chain.
  queue_index_ = 1;
  // One level only: a second Back returns false until another swap clears.
  undo_available_ = false;
  // An undo in the middle of a chain drops the rest of it: the restored board is at rest.
  swap_a_ = swap_b_ = {};
  swap_back_ = falling_ = sequence_ = false;
  flash_ = flash_start_ = 0;
  fade_ = 0;
  return true;
}

void Board::Restore(const Saved& saved) {
  ResetCells();
  for (int r = 1; r <= kSize; ++r) {
    for (int c = 1; c <= kSize; ++c) {
      // Saved kinds are row-major from the bottom row: r = 2, c = 3 reads index 10.
      grid_[c - 1][r - 1].kind = saved.kinds[static_cast<std::size_t>((r - 1) * kSize + (c - 1))];
    }
  }
  queue_ = saved.queue;
  // An all-zero queue counts as no queue, so the next clearing swap draws one.
  const bool kept =
      std::any_of(queue_.begin(), queue_.end(), [](std::uint16_t k) { return k != 0; });
  queue_index_ = kept ? 1 : 2;
  undo_available_ = false;
  score_ = saved.score;
  penalty_ = saved.penalty;
  chain_level_ = last_points_ = 0;
}

void Board::SetKindsForTest(
    const std::array<std::array<std::uint8_t, kSize>, kSize>& kinds_by_row_from_top) {
  ResetCells();
  for (int r = 1; r <= kSize; ++r)
    for (int c = 1; c <= kSize; ++c)
      grid_[c - 1][r - 1].kind = kinds_by_row_from_top[static_cast<std::size_t>(kSize - r)]
                                                      [static_cast<std::size_t>(c - 1)];
}

void Board::SetRefillForTest(const std::uint8_t* kinds, int count) {
  // The kinds repeat in turn: with count 3, slot 4 takes kinds[1].
  for (int i = 0; i < kQueueLength; ++i) queue_[static_cast<std::size_t>(i)] = kinds[i % count];
  queue_index_ = 1;
}

}  // namespace mizuto::games::kumika
