// Benchmarks of the games' rules: the Rivers route probe and moves-left count, a Clicks click,
// the Slider path and lines, and the busiest frame steps of Hashira and Kumika.
#include <benchmark/benchmark.h>

#include <utility>

#include "games/clicks/clicks_wall.h"
#include "games/hashira/hashira_well.h"
#include "games/kumika/kumika_board.h"
#include "games/rivers/rivers_deal.h"
#include "games/rivers/rivers_moves.h"
#include "games/rivers/rivers_route.h"
#include "games/slider/slider_board.h"

namespace {

using namespace mizuto;
using games::rivers::Difficulty;

core::Board Dealt(Difficulty difficulty, std::uint32_t seed) {
  core::Board b;
  core::RandomGenerator rng(seed);
  games::rivers::Deal(b, difficulty, rng);
  return b;
}

// Puts tile t at p, sending the tile that stood there to t's old cell.
void SwapInto(core::Board& b, core::TileNumber t, core::Position p) {
  const core::Position old = b.positions[t];
  const core::TileNumber other = b.grid.at(p.x, p.y, p.z);
  b.Place(other, old);
  b.Place(t, p);
}

// A full Easy block with tiles 1 and 2 at the two ends of the top row: the search combs the
// free columns on the left before it finds the way over the block.
void BM_RiversFindRouteLong(benchmark::State& state) {
  core::Board b = Dealt(Difficulty::kEasy, 7);
  SwapInto(b, 1, core::MakePosition(6, 4, 1));
  SwapInto(b, 2, core::MakePosition(28, 4, 1));
  const auto route = games::rivers::FindRoute(b, 1, 2);
  if (!route || route->point_count != 4) {
    state.SkipWithError("the long route was not found");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(games::rivers::FindRoute(b, 1, 2));
}
BENCHMARK(BM_RiversFindRouteLong);

// Argument: 0 Easy, 1 Hard; full block as dealt.
void BM_RiversCountMovesFull(benchmark::State& state) {
  const core::Board b = Dealt(state.range(0) == 0 ? Difficulty::kEasy : Difficulty::kHard, 11);
  for (auto _ : state) benchmark::DoNotOptimize(games::rivers::CountMoves(b).moves_left);
}
BENCHMARK(BM_RiversCountMovesFull)->Arg(0)->Arg(1);

// Half the Easy block gone (two tiles of every group), so routes run long through open space.
void BM_RiversCountMovesHalfCleared(benchmark::State& state) {
  core::Board b = Dealt(Difficulty::kEasy, 11);
  for (int t = 1; t <= 84; t += 4) {
    for (const int u : {t, t + 1}) {
      const core::Position p = b.positions[u];
      b.grid.at(p.x, p.y, p.z) = 0;
      b.positions[u] = {};
    }
  }
  b.tiles_left = 42;
  for (auto _ : state) benchmark::DoNotOptimize(games::rivers::CountMoves(b).moves_left);
}
BENCHMARK(BM_RiversCountMovesHalfCleared);

namespace clicks = games::clicks;

struct ClicksCell {
  int column = 0, row = 0;
};

// The cell of the largest group on the wall, so the click empties the most and settles longest.
ClicksCell LargestGroup(const clicks::Wall& wall) {
  ClicksCell best;
  int best_size = 0;
  for (int c = 1; c <= clicks::kColumns; ++c) {
    for (int r = 1; r <= clicks::kRows; ++r) {
      clicks::Wall probe = wall;
      const int size = clicks::RemoveGroup(probe, c, r);
      if (size > best_size) best = {c, r}, best_size = size;
    }
  }
  return best;
}

clicks::Wall DealtClicksWall(std::uint32_t seed) {
  clicks::Wall wall;
  core::RandomGenerator rng(seed);
  clicks::Deal(wall, clicks::KindsOf(clicks::Difficulty::kHard), rng);
  return wall;
}

// One click on a full Hard wall: the group removed, the wall settled, the groups recounted. The
// copy of the dealt wall that every iteration starts from is measured on its own below.
void BM_ClicksClickFullWall(benchmark::State& state) {
  const clicks::Wall dealt = DealtClicksWall(5);
  const ClicksCell cell = LargestGroup(dealt);
  if (cell.column == 0) {
    state.SkipWithError("the dealt wall has no group");
    return;
  }
  for (auto _ : state) {
    clicks::Wall wall = dealt;
    benchmark::DoNotOptimize(clicks::RemoveGroup(wall, cell.column, cell.row));
    benchmark::DoNotOptimize(clicks::Settle(wall));
    benchmark::DoNotOptimize(clicks::CountGroups(wall));
  }
}
BENCHMARK(BM_ClicksClickFullWall);

void BM_ClicksCopyWall(benchmark::State& state) {
  const clicks::Wall dealt = DealtClicksWall(5);
  for (auto _ : state) {
    clicks::Wall wall = dealt;
    benchmark::DoNotOptimize(wall);
  }
}
BENCHMARK(BM_ClicksCopyWall);

}  // namespace

// Slider: 60 tiles with no line among them and one winding corridor of 21 empty cells from the
// selection in the top left corner to the target, so the search walks nearly every empty cell.
namespace slider_bench {

namespace slider = mizuto::games::slider;

constexpr slider::Cell kSelected{1, 1}, kTarget{2, 5};

slider::Board CrowdedBoard() {
  slider::Board board;
  for (int b = 1; b <= slider::kSize; ++b)
    for (int a = 1; a <= slider::kSize; ++a)
      board.at({a, b}) = static_cast<std::uint8_t>((a + 2 * b) % 6 + 1);
  const slider::Cell corridor[] = {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},
                                   {9, 1}, {9, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3},
                                   {6, 3}, {7, 3}, {8, 3}, {9, 3}, {1, 4}, {1, 5}, {2, 5}};
  for (const slider::Cell c : corridor) board.at(c) = 0;
  return board;
}

void BM_SliderFindPathCrowded(benchmark::State& state) {
  const slider::Board board = CrowdedBoard();
  if (slider::Occupied(board) != 60 || slider::FindPath(board, kSelected, kTarget).size() != 22) {
    state.SkipWithError("the crowded board or its corridor is not as intended");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(slider::FindPath(board, kSelected, kTarget));
}
BENCHMARK(BM_SliderFindPathCrowded);

// Nothing to remove, so every pass reads every run from every tile.
void BM_SliderRemoveLinesCrowded(benchmark::State& state) {
  slider::Board board = CrowdedBoard();
  for (auto _ : state) benchmark::DoNotOptimize(slider::RemoveLines(board));
  if (slider::Occupied(board) != 60) state.SkipWithError("a line was removed");
}
BENCHMARK(BM_SliderRemoveLinesCrowded);

}  // namespace slider_bench

// Hashira: a well full but for the entry column's top three cells, with no line in it; a column
// of one kind lands there, so the landing step checks lines over 72 tiles and the step that ends
// the flash walks the table and deletes three records.
namespace hashira_bench {

namespace hashira = mizuto::games::hashira;

hashira::Well FullWellColumnAboutToLand(mizuto::core::RandomGenerator& rng) {
  hashira::Well well;
  well.Start(3, rng);
  for (int x = 0; x <= hashira::kLastColumnX; x += hashira::kCell)
    for (int y = 0; y <= hashira::kBottomRowY; y += hashira::kCell)
      if (x != hashira::kEntryX || y >= 96)
        well.PlaceForTest(x, y, (x / hashira::kCell + 2 * (y / hashira::kCell)) % 6);
  for (int y = -8; y <= 56; y += hashira::kCell) well.PlaceForTest(hashira::kEntryX, y, 5);
  well.ForcePhaseForTest(hashira::Phase::kFalling);
  well.KeyDown(hashira::Key::kDrop);
  return well;
}

void BM_HashiraLandingStepFullWell(benchmark::State& state) {
  mizuto::core::RandomGenerator rng(1);
  const hashira::Well ready = FullWellColumnAboutToLand(rng);
  if (hashira::Well probe = ready; !probe.Step(1, 1.0, true, rng).cleared) {
    state.SkipWithError("the column does not land into a line");
    return;
  }
  for (auto _ : state) {
    hashira::Well well = ready;
    benchmark::DoNotOptimize(well.Step(1, 1.0, true, rng));
    benchmark::DoNotOptimize(well);
  }
}
BENCHMARK(BM_HashiraLandingStepFullWell);

void BM_HashiraFlashEndStepFullWell(benchmark::State& state) {
  mizuto::core::RandomGenerator rng(1);
  hashira::Well ready = FullWellColumnAboutToLand(rng);
  ready.Step(1, 1.0, true, rng);
  ready.KeyUp();
  while (true) {  // up to the last flashing frame
    hashira::Well next = ready;
    next.Step(1, 1.0, true, rng);
    if (next.phase() != hashira::Phase::kFlashing) break;
    ready = next;
  }
  for (auto _ : state) {
    hashira::Well well = ready;
    benchmark::DoNotOptimize(well.Step(1, 1.0, true, rng));
    benchmark::DoNotOptimize(well);
  }
}
BENCHMARK(BM_HashiraFlashEndStepFullWell);

}  // namespace hashira_bench

// Kumika: the frames of a chain at their busiest. Four in column 3 clear, the 7 above them
// falls beside two 7s and clears again; the new tiles are fixed so the chain is always the same.
namespace kumika_bench {

namespace kumika = mizuto::games::kumika;

kumika::Board ChainBoard() {
  kumika::Board board;
  board.SetKindsForTest({{{3, 4, 5, 1, 2, 3, 4, 5},
                          {1, 2, 3, 4, 5, 1, 2, 3},
                          {4, 5, 1, 2, 3, 4, 5, 1},
                          {2, 3, 7, 5, 1, 2, 3, 4},
                          {5, 1, 6, 3, 4, 5, 1, 2},
                          {3, 4, 5, 6, 2, 3, 4, 5},
                          {1, 2, 6, 4, 5, 1, 2, 3},
                          {7, 7, 6, 2, 3, 4, 5, 1}}});
  static constexpr std::uint8_t kQuiet[] = {1, 2};
  board.SetRefillForTest(kQuiet, 2);
  return board;
}

// The board one frame before the step wanted: stepping from the swap until stop says so.
template <typename Stop>
bool StepUntil(kumika::Board& board, mizuto::core::RandomGenerator& rng, Stop stop) {
  if (!board.BeginSwap({3, 3}, {4, 3})) return false;
  for (int frames = 0; frames < 10000 && board.Animating(); ++frames) {
    if (stop(board)) return true;
    board.Frame(1.0f, rng);
  }
  return false;
}

// The flash of the first clear ends: four cells emptied, the column slides and refills.
void BM_KumikaFrameFlashEndsWithRefill(benchmark::State& state) {
  kumika::Board ready = ChainBoard();
  mizuto::core::RandomGenerator rng(1);
  if (!StepUntil(ready, rng, [](const kumika::Board& b) {
        return b.flash_counter() == 1 && b.chain_level() == 1;
      })) {
    state.SkipWithError("the first flash was not reached");
    return;
  }
  for (auto _ : state) {
    kumika::Board board = ready;
    benchmark::DoNotOptimize(board.Frame(1.0f, rng));
  }
}
BENCHMARK(BM_KumikaFrameFlashEndsWithRefill);

// The fall comes to rest and finds the line it made: every cell checked, the second clear scored.
void BM_KumikaFrameFallEndsInAChain(benchmark::State& state) {
  kumika::Board ready = ChainBoard();
  mizuto::core::RandomGenerator rng(1);
  bool at_rest = false;
  if (!StepUntil(ready, rng,
                 [&at_rest](const kumika::Board& b) {
                   // The frame after the last move is the one that ends the fall.
                   if (!b.falling()) return false;
                   for (int c = 1; c <= kumika::kSize; ++c)
                     for (int r = 1; r <= kumika::kSize; ++r)
                       if (b.at({c, r}).y != b.at({c, r}).ty) return false;
                   return at_rest = true;
                 }) ||
      !at_rest) {
    state.SkipWithError("the end of the fall was not reached");
    return;
  }
  kumika::Board check = ready;
  check.Frame(1.0f, rng);
  if (check.chain_level() != 2) {
    state.SkipWithError("the fall did not set off the chain");
    return;
  }
  for (auto _ : state) {
    kumika::Board board = ready;
    benchmark::DoNotOptimize(board.Frame(1.0f, rng));
  }
}
BENCHMARK(BM_KumikaFrameFallEndsInAChain);

// What every iteration above spends copying the board it starts from.
void BM_KumikaCopyBoard(benchmark::State& state) {
  const kumika::Board ready = ChainBoard();
  for (auto _ : state) {
    kumika::Board board = ready;
    benchmark::DoNotOptimize(board);
  }
}
BENCHMARK(BM_KumikaCopyBoard);

}  // namespace kumika_bench
