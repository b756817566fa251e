// Pairwise dismantling of a marked board by random free positions.
#include "core/dismantle.h"

#include "core/free_rule.h"

namespace mizuto::core {

namespace {

bool MarkedAndFree(const BoardGrid& grid, const Position& q) {
  return q.x > 0 && q.y > 0 && q.z > 0 && grid.at(q.x, q.y, q.z) == kPlaceholder &&
         IsFreeAt(grid, q.x, q.y, q.z);
}

}  // namespace

void MarkPositions(BoardGrid& grid, const Position* a, int m) {
  for (int k = 0; k < m; ++k) grid.at(a[k].x, a[k].y, a[k].z) = kPlaceholder;
}

bool Dismantle(BoardGrid& grid, const Position* a, int m, RandomGenerator& rng, Position* p,
               DismantleLimits limits) {
  const auto n = static_cast<std::uint32_t>(m);
  int restarts = 0;
  int passes = 0;
  int i = 0;
  while (i < m) {
    if (limits.max_passes >= 0 && ++passes > limits.max_passes) return false;
    int free_count = 0;
    for (int k = 0; k < m && free_count < 2; ++k) {
      const Position& q = a[k];
      if (grid.at(q.x, q.y, q.z) != 0 && IsFreeAt(grid, q.x, q.y, q.z)) ++free_count;
    }
    if (free_count <= 1) {
      if (limits.max_restarts >= 0 && ++restarts > limits.max_restarts) return false;
      MarkPositions(grid, a, m);
      i = 0;
      continue;
    }
    std::uint32_t r;
    do {
      r = rng.Random(n);
    } while (!MarkedAndFree(grid, a[r]));
    p[i] = a[r];
    std::uint32_t r2;
    do {
      r2 = rng.Random(n);
    } while (!MarkedAndFree(grid, a[r2]) || a[r2] == p[i]);
    p[i + 1] = a[r2];
    grid.at(p[i].x, p[i].y, p[i].z) = 0;
    grid.at(p[i + 1].x, p[i + 1].y, p[i + 1].z) = 0;
    i += 2;
  }
  return true;
}

}  // namespace mizuto::core
