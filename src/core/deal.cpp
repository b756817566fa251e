// Layout expansion, the random deal, the winnable deal and the stacked-match test.
#include "core/deal.h"

#include "core/dismantle.h"
#include "core/pair_draws.h"

namespace mizuto::core {

void SeedDeal(RandomGenerator& rng, const DealSeed& seed) {
  if (seed.specific && seed.game_number > 0) {
    rng.Seed(static_cast<std::uint32_t>(seed.game_number));
  } else {
    rng.Randomize(seed.randomize_counter);
  }
}

namespace {

// Whether nothing lies on row y of layer z. Most rows of the upper layers are empty: looking at
// a whole row first spares looking at its cells one by one.
bool RowEmpty(const BoardGrid& grid, int y, int z) {
  std::uint16_t any = 0;
  for (int x = 1; x <= kBoardColumns; ++x) any |= grid.at(x, y, z);
  return any == 0;
}

// Calls f(x, y, z) for the occupied cells of the playing area, layer by layer, row by row.
template <typename Grid, typename F>
void ForEachOccupiedCell(Grid& grid, F&& f) {
  for (int z = 1; z <= kBoardLayers; ++z) {
    for (int y = 1; y <= kBoardRows; ++y) {
      if (RowEmpty(grid, y, z)) continue;
      for (int x = 1; x <= kBoardColumns; ++x) {
        if (grid.at(x, y, z) != 0) f(x, y, z);
      }
    }
  }
}

}  // namespace

bool StackedMatchFound(const BoardGrid& grid, StackRule rule) {
  if (rule.allow_stacked_matching && !rule.two_player) return false;
  for (int upper = 2; upper <= kBoardLayers; ++upper) {
    for (int y = 1; y <= kBoardRows; ++y) {
      if (RowEmpty(grid, y, upper)) continue;
      for (int x = 1; x <= kBoardColumns; ++x) {
        const int g = GroupOfTile(grid.at(x, y, upper));
        if (g < 0) continue;
        for (int lower = 1; lower < upper; ++lower) {
          if (GroupOfTile(grid.at(x, y, lower)) == g) return true;
        }
      }
    }
  }
  return false;
}

namespace {

int TilesFor(int anchors) {
  const int n = anchors - anchors % 4;
  return n < kMaxTiles ? n : kMaxTiles;
}

bool LayoutRowEmpty(const LayoutCells& layout, int z, int row) {
  std::uint8_t any = 0;
  for (int column = 0; column < kLayoutColumns; ++column) {
    any |= layout.cells[LayoutCells::Index(z, column, row)];
  }
  return any == 0;
}

}  // namespace

Expansion ExpandLayout(const LayoutCells& layout, Board& board) {
  board.Clear();
  Expansion e;
  for (int z = 1; z <= kLayoutLayers; ++z) {
    for (int row = 0; row < kLayoutRows; ++row) {
      if (LayoutRowEmpty(layout, z, row)) continue;
      for (int column = 0; column < kLayoutColumns; ++column) {
        if (layout.Anchor(z, column, row)) {
          board.grid.at(column + 1, row + 1, z) = kPlaceholder;
          ++e.anchors;
        }
      }
    }
  }
  e.tiles = TilesFor(e.anchors);
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(e.tiles);
  return e;
}

namespace {

void ClearPlaceholders(BoardGrid& grid) {
  ForEachOccupiedCell(grid, [&](int x, int y, int z) {
    if (grid.at(x, y, z) == kPlaceholder) grid.at(x, y, z) = 0;
  });
}

int CountPlaceholders(const BoardGrid& grid) {
  int n = 0;
  ForEachOccupiedCell(grid,
                      [&](int x, int y, int z) { n += grid.at(x, y, z) == kPlaceholder ? 1 : 0; });
  return n;
}

}  // namespace

void DealRandom(Board& board, RandomGenerator& rng, const DealSeed& seed) {
  SeedDeal(rng, seed);
  // Never wait for an anchor that does not exist.
  int n = board.tile_count;
  const int marked = CountPlaceholders(board.grid);
  if (n > marked) n = TilesFor(marked);
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(n);
  for (int t = 1; t <= kMaxTiles; ++t) board.positions[t] = Position{};
  for (int t = 1; t <= n; ++t) {
    int x, y, z;
    do {
      x = static_cast<int>(rng.Random(kBoardColumns));
      y = static_cast<int>(rng.Random(kBoardRows));
      z = static_cast<int>(rng.Random(kBoardLayers));
    } while (board.grid.at(x + 1, y + 1, z + 1) != kPlaceholder);
    board.Place(t, MakePosition(x + 1, y + 1, z + 1));
  }
  ClearPlaceholders(board.grid);
}

namespace {

// Step 4 of the winnable deal: tile pairs drawn at random go to the dismantled pairs in reverse.
// Pairs of draws are taken until one names two different tiles of one group, neither dealt yet;
// no tile is on the board when it starts.
void AssignPairs(Board& board, const Position* p, int m, RandomGenerator& rng) {
  if (m < 2) return;
  MatchingPairDraws draws(rng.state(), static_cast<std::uint32_t>(m));
  for (int k = m - 2; k >= 0; k -= 2) {
    const MatchingPairDraws::Taken t = draws.TakeNext();
    board.Place(t.a, p[k]);
    board.Place(t.b, p[k + 1]);
    rng = RandomGenerator(t.state_after);
  }
}

void UnassignPairs(Board& board, const Position* p, int m) {
  for (int t = 1; t <= kMaxTiles; ++t) board.positions[t] = Position{};
  for (int k = 0; k < m; ++k) board.grid.at(p[k].x, p[k].y, p[k].z) = 0;
}

}  // namespace

bool CreateBoard(Board& board, RandomGenerator& rng, const DealSeed& seed, StackRule rule,
                 DismantleOrder* order) {
  for (int t = 1; t <= kMaxTiles; ++t) board.positions[t] = Position{};
  SeedDeal(rng, seed);

  // Anchor list in layer, row, column order; anchors beyond the tiles dealt leave the board.
  std::array<Position, kMaxTiles> a;
  int marked = 0;
  int listed = 0;
  ForEachOccupiedCell(board.grid, [&](int x, int y, int z) {
    std::uint16_t& cell = board.grid.at(x, y, z);
    if (cell != kPlaceholder) return;
    ++marked;
    if (listed < kMaxTiles) {
      a[listed++] = MakePosition(x, y, z);
    } else {
      cell = 0;  // never dealt: at most kMaxTiles tiles are
    }
  });
  int m = TilesFor(marked);
  if (board.tile_count < m) m = board.tile_count;
  for (int k = m; k < listed; ++k) board.grid.at(a[k].x, a[k].y, a[k].z) = 0;
  board.tile_count = board.tiles_left = static_cast<std::uint16_t>(m);

  std::array<Position, kMaxTiles> p;
  if (!Dismantle(board.grid, a.data(), m, rng, p.data(),
                 DismantleLimits{.max_restarts = kMaxDealRestarts, .max_passes = -1})) {
    MarkPositions(board.grid, a.data(), m);
    return false;
  }
  AssignPairs(board, p.data(), m, rng);
  for (int assignments = 1; assignments < kMaxAssignments && StackedMatchFound(board.grid, rule);
       ++assignments) {
    UnassignPairs(board, p.data(), m);
    AssignPairs(board, p.data(), m, rng);
  }
  if (order != nullptr) {
    order->p = p;
    order->count = m;
  }
  return true;
}

DealReport DealBoard(const LayoutCells& layout, Board& board, RandomGenerator& rng,
                     const DealSeed& seed, bool winnable, StackRule rule, DismantleOrder* order) {
  const Expansion e = ExpandLayout(layout, board);
  DealReport report;
  report.places_left_empty = e.anchors - e.tiles;
  if (order != nullptr) order->count = 0;
  if (winnable) {
    if (CreateBoard(board, rng, seed, rule, order)) return report;
    report.outcome = DealOutcome::kUnwinnable;
  }
  DealRandom(board, rng, seed);
  return report;
}

std::string DealReportText(const DealReport& report, Host& host) {
  std::string text;
  if (report.outcome == DealOutcome::kUnwinnable) text = host.Translate(kUnwinnableLayoutText);
  if (report.places_left_empty > 0) {
    if (!text.empty()) text += " ";
    text += host.Translate(kPlacesLeftEmptyText) + " " + std::to_string(report.places_left_empty);
  }
  return text;
}

}  // namespace mizuto::core
