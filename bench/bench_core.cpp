// Benchmarks of the core board procedures: deals, shuffles, the move analysis and Hint.
#include <benchmark/benchmark.h>

#include <string>

#include "core/deal.h"
#include "core/host.h"
#include "core/layout_file.h"
#include "core/move_analysis.h"
#include "core/shuffle.h"

namespace {

using namespace mizuto::core;

// Parsed once on first call from the test data file; every benchmark after that shares the same
// cells.
const LayoutCells& Pagoda() {
  static const LayoutCells cells =
      ParseLayoutText(ReadFileBytes(std::string(MIZUTO_TEST_DATA_DIR) + "/pagoda144.lay")).cells;
  return cells;
}

DealSeed Specific(int n) {
  return DealSeed{.game_number = n, .specific = true};
}

// A winnable pagoda deal with its first ten dismantling pairs removed.
Board PartlyPlayed() {
  Board b;
  RandomGenerator rng;
  DismantleOrder order;
  // Deal 17 is dealt winnable and records its dismantling order, two positions per pair, so its
  // first 20 entries are the first ten pairs.
  DealBoard(Pagoda(), b, rng, Specific(17), true, StackRule{}, &order);
  for (int k = 0; k < 20; ++k) {
    const Position p = order.p[k];
    // The grid cell is read here to find the tile before the next line zeroes it, so the two steps
    // cannot swap.
    b.positions[b.grid.at(p.x, p.y, p.z)] = Position{};
    b.grid.at(p.x, p.y, p.z) = 0;
  }
  // Kept equal to the tiles still on the grid: 144 dealt minus the 20 removed gives 124.
  b.tiles_left = static_cast<std::uint16_t>(b.tiles_left - 20);
  return b;
}

// Argument 1: stacked matching tiles allowed (no re-assignment passes).
void BM_CreateBoard(benchmark::State& state) {
  Board b;
  RandomGenerator rng;
  const StackRule rule{.allow_stacked_matching = state.range(0) != 0};
  int n = 0;
  for (auto _ : state) {
    // Each iteration re-expands the layout so CreateBoard starts from an empty board, and ++n
    // gives every iteration a different game number.
    ExpandLayout(Pagoda(), b);
    benchmark::DoNotOptimize(CreateBoard(b, rng, Specific(++n), rule));
  }
}
BENCHMARK(BM_CreateBoard)->Arg(0)->Arg(1);

void BM_DealRandom(benchmark::State& state) {
  Board b;
  RandomGenerator rng;
  int n = 0;
  for (auto _ : state) {
    ExpandLayout(Pagoda(), b);
    DealRandom(b, rng, Specific(++n));
    benchmark::DoNotOptimize(b.positions[1]);
  }
}
BENCHMARK(BM_DealRandom);

void BM_ShuffleBoard(benchmark::State& state) {
  const Board start = PartlyPlayed();
  Board b;
  RandomGenerator rng;
  std::uint64_t n = 0;
  for (auto _ : state) {
    // Restoring the partly played board is timed along with the shuffle.
    b = start;
    benchmark::DoNotOptimize(ShuffleBoard(b, rng, ++n, StackRule{}));
  }
}
BENCHMARK(BM_ShuffleBoard);

void BM_RandomShuffle(benchmark::State& state) {
  const Board start = PartlyPlayed();
  Board b;
  RandomGenerator rng(3);
  MoveAnalysis analysis;
  // RandomShuffle calls this to count moves on a shuffled board; it reuses one analysis instead of
  // making a new one each time.
  const MoveCounter count = [&](const Board& board) {
    IsItFree(board, GameMode::kSolitaire, false, analysis);
    return analysis.moves_left;
  };
  for (auto _ : state) {
    b = start;
    benchmark::DoNotOptimize(RandomShuffle(b, rng, false, count));
  }
}
BENCHMARK(BM_RandomShuffle);

void BM_IsItFree(benchmark::State& state) {
  const Board b = PartlyPlayed();
  MoveAnalysis analysis;
  for (auto _ : state) {
    IsItFree(b, GameMode::kSolitaire, false, analysis);
    benchmark::DoNotOptimize(analysis.moves_left);
  }
}
BENCHMARK(BM_IsItFree);

void BM_Hint(benchmark::State& state) {
  const Board b = PartlyPlayed();
  MoveAnalysis analysis;
  HintState hint;
  // Hint reads the analysis filled here, so only Hint is timed.
  IsItFree(b, GameMode::kSolitaire, false, analysis);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Hint(b, GameMode::kSolitaire, false, analysis, hint));
  }
}
BENCHMARK(BM_Hint);

}  // namespace
