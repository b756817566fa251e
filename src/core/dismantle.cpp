// Pairwise dismantling of a marked board by random free positions.
#include "core/dismantle.h"

#include <array>
#include <cstdint>

namespace mizuto::core {

namespace {

// Which positions are still marked and free. By the standard rule a position is free when the
// column two cells to its left or right is empty and nothing lies above it; each position keeps
// the number of occupied cells on either side and above, and clearing a cell takes one off the
// counts of the positions it was holding, so no position is tested again after every pair.
class FreePositions {
 public:
  FreePositions(const BoardGrid& grid, const Position* a, int m) : m_(m) {
    ListHeldPositions(a);
    for (int k = 0; k < m; ++k) CountHolders(grid, a[k], k);
    MarkAll();
  }

  bool MarkedAndFree(int k) const { return free_[k]; }
  int count() const { return count_; }

  // Every position marked again, as at the start.
  void MarkAll() {
    held_ = start_;
    count_ = 0;
    for (int k = 0; k < m_; ++k) {
      marked_[k] = true;
      free_[k] = false;
      Update(k);
    }
  }

  // The cell of position k was cleared.
  void Clear(int k) {
    marked_[k] = false;
    Update(k);
    for (int d = first_held_[k]; d < first_held_[k + 1]; ++d) {
      const HeldPosition h = held_by_[d];
      if (--held_[h.side][h.position] == 0) Update(h.position);
    }
  }

 private:
  // Occupied cells in the column two to the left, two to the right, and the 3 x 3 cells above.
  enum Side : std::uint8_t { kLeft, kRight, kAbove };
  struct HeldPosition {
    std::uint8_t position;
    Side side;
  };

  void CountHolders(const BoardGrid& grid, Position q, int k) {
    int left = 0, right = 0, above = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      left += grid.at(q.x - 2, q.y + dy, q.z) != 0;
      right += grid.at(q.x + 2, q.y + dy, q.z) != 0;
      if (q.z >= BoardGrid::kMaxZ) continue;
      for (int dx = -1; dx <= 1; ++dx) above += grid.at(q.x + dx, q.y + dy, q.z + 1) != 0;
    }
    start_[kLeft][k] = static_cast<std::uint8_t>(left);
    start_[kRight][k] = static_cast<std::uint8_t>(right);
    start_[kAbove][k] = static_cast<std::uint8_t>(above);
  }

  // For every position, the positions whose counts its cell is in.
  void ListHeldPositions(const Position* a) {
    constexpr std::uint8_t kNone = 0xFF;
    std::array<std::uint8_t, BoardGrid::kWidth * BoardGrid::kHeight * BoardGrid::kDepth> at;
    at.fill(kNone);
    for (int k = 0; k < m_; ++k) {
      at[CellIndex(a[k].x, a[k].y, a[k].z)] = static_cast<std::uint8_t>(k);
    }
    int d = 0;
    const auto add = [&](int x, int y, int z, Side side) {
      const std::uint8_t position = at[CellIndex(x, y, z)];
      if (position != kNone) held_by_[d++] = {position, side};
    };
    for (int k = 0; k < m_; ++k) {
      first_held_[k] = d;
      const Position q = a[k];
      for (int dy = -1; dy <= 1; ++dy) {
        add(q.x + 2, q.y + dy, q.z, kLeft);
        add(q.x - 2, q.y + dy, q.z, kRight);
        for (int dx = -1; dx <= 1; ++dx) add(q.x + dx, q.y + dy, q.z - 1, kAbove);
      }
    }
    first_held_[m_] = d;
  }

  static constexpr int CellIndex(int x, int y, int z) {
    return ((z - BoardGrid::kMinZ) * BoardGrid::kHeight + (y - BoardGrid::kMinY)) *
               BoardGrid::kWidth +
           (x - BoardGrid::kMinX);
  }

  void Update(int k) {
    const bool now =
        marked_[k] && (held_[kLeft][k] == 0 || held_[kRight][k] == 0) && held_[kAbove][k] == 0;
    count_ += static_cast<int>(now) - static_cast<int>(free_[k]);
    free_[k] = now;
  }

  int m_;
  // Per side, the number of occupied cells holding each position: at the start and now. Kept
  // side by side rather than per position, so reading a count never waits on a write to a
  // neighbouring byte.
  using Counts = std::array<std::array<std::uint8_t, kMaxTiles>, 3>;
  Counts start_;
  Counts held_;
  std::array<bool, kMaxTiles> marked_{};
  std::array<bool, kMaxTiles> free_{};
  int count_ = 0;
  // The positions held by position k: held_by_[first_held_[k] .. first_held_[k + 1]).
  std::array<int, kMaxTiles + 1> first_held_{};
  std::array<HeldPosition, kMaxTiles * 15> held_by_;
};

}  // namespace

void MarkPositions(BoardGrid& grid, const Position* a, int m) {
  for (int k = 0; k < m; ++k) grid.at(a[k].x, a[k].y, a[k].z) = kPlaceholder;
}

bool Dismantle(BoardGrid& grid, const Position* a, int m, RandomGenerator& rng, Position* p,
               DismantleLimits limits) {
  const auto n = static_cast<std::uint32_t>(m);
  FreePositions free(grid, a, m);
  int restarts = 0;
  int passes = 0;
  int i = 0;
  while (i < m) {
    if (limits.max_passes >= 0 && ++passes > limits.max_passes) return false;
    if (free.count() <= 1) {
      if (limits.max_restarts >= 0 && ++restarts > limits.max_restarts) return false;
      MarkPositions(grid, a, m);
      free.MarkAll();
      i = 0;
      continue;
    }
    const std::uint32_t r = rng.RandomUntil(
        n, [&](std::uint32_t k) { return free.MarkedAndFree(static_cast<int>(k)); });
    const std::uint32_t r2 = rng.RandomUntil(
        n, [&](std::uint32_t k) { return k != r && free.MarkedAndFree(static_cast<int>(k)); });
    p[i] = a[r];
    p[i + 1] = a[r2];
    grid.at(p[i].x, p[i].y, p[i].z) = 0;
    grid.at(p[i + 1].x, p[i + 1].y, p[i + 1].z) = 0;
    free.Clear(static_cast<int>(r));
    free.Clear(static_cast<int>(r2));
    i += 2;
  }
  return true;
}

}  // namespace mizuto::core
