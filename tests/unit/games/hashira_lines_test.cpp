// Tests of Hashira's line check, clearing, chain falls and points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/games/hashira_test_well.h"

namespace mizuto::games::hashira {
namespace {

using testing::Cells;
using testing::CellsInState;
using testing::DropUntilLanded;
using testing::Placed;
using testing::PlaceColumn;
using testing::ResolveUntilNextColumn;
using testing::WellWith;

// One landing check: the column (top, middle, bottom) drops at column_x onto the board. flashing
// is the exact set of (x, y) cells expected to flash, and points is the score at chain level 1.
struct LandingCase {
  const char* name;
  std::vector<Placed> board;
  int column_x;
  std::array<int, 3> column;  // top, middle, bottom
  Cells flashing;
  int points;
};

class HashiraLandingLines : public ::testing::TestWithParam<LandingCase> {};

// The column's bottom tile (kind 0) completes the line; supports use kinds that form none.
const LandingCase kLandingCases[] = {
    {"VerticalThreeInTheColumnItself", {}, 64, {0, 0, 0},
     {{64, 288}, {64, 320}, {64, 352}}, 500},
    {"Across", {{0, 352, 0}, {32, 352, 0}}, 64, {4, 5, 0},
     {{0, 352}, {32, 352}, {64, 352}}, 500},
    {"AcrossWithTheColumnInTheMiddle", {{32, 352, 0}, {96, 352, 0}}, 64, {4, 5, 0},
     {{32, 352}, {64, 352}, {96, 352}}, 500},
    {"Down", {{64, 352, 0}, {64, 320, 0}}, 64, {4, 5, 0},
     {{64, 288}, {64, 320}, {64, 352}}, 500},
    {"DownRight",
     {{0, 352, 2}, {0, 320, 3}, {32, 352, 1}, {32, 320, 0}, {64, 352, 0}}, 0, {4, 5, 0},
     {{0, 288}, {32, 320}, {64, 352}}, 500},
    {"DownLeft",
     {{160, 352, 2}, {160, 320, 3}, {128, 352, 1}, {128, 320, 0}, {96, 352, 0}}, 160, {4, 5, 0},
     {{160, 288}, {128, 320}, {96, 352}}, 500},
    {"DownLeftEndingAtTheColumn",
     {{128, 352, 1}, {128, 320, 0}, {160, 352, 2}, {160, 320, 3}, {160, 288, 0},
     },
     96, {4, 5, 0}, {{160, 288}, {128, 320}, {96, 352}}, 500},
    {"FourAcross", {{0, 352, 0}, {32, 352, 0}, {96, 352, 0}}, 64, {4, 5, 0},
     {{0, 352}, {32, 352}, {64, 352}, {96, 352}}, 700},
    {"CrossOfFiveSharingTheLandedTile", {{0, 352, 0}, {32, 352, 0}, {64, 352, 0}, {64, 320, 0}},
     64, {4, 5, 0}, {{0, 352}, {32, 352}, {64, 352}, {64, 320}, {64, 288}}, 1000},
    {"TwoAlikeAreNoLine", {{32, 352, 0}}, 64, {4, 5, 0}, {}, 0},
    {"OtherKindBreaksTheLine", {{0, 352, 0}, {32, 352, 1}}, 64, {4, 5, 0}, {}, 0},
};

// The score is BasePoints of the tiles flashed: 3 give 500, 4 give 700, and the cross counts its
// shared tile once, giving 5 tiles and 1000. Progress counts the tiles flashed. With nothing
// cleared the phase goes straight to kNewColumn.
TEST_P(HashiraLandingLines, FlashesExactlyTheLineAndScoresItAtChainOne) {
  const LandingCase& c = GetParam();
  core::RandomGenerator rng(7);
  Well well = WellWith(c.board, rng);
  PlaceColumn(well, c.column_x, c.column);

  const StepEvents landed = DropUntilLanded(well, rng);
  ASSERT_TRUE(landed.landed);
  // The landing step reports a clear exactly when some tile flashes.
  EXPECT_EQ(landed.cleared, !c.flashing.empty());
  EXPECT_EQ(CellsInState(well, kFlashing), c.flashing);
  EXPECT_EQ(well.chain_level(), 1);
  EXPECT_EQ(well.score(), static_cast<std::uint64_t>(c.points));
  EXPECT_EQ(well.progress(), static_cast<int>(c.flashing.size()));
  EXPECT_EQ(well.phase(), c.flashing.empty() ? Phase::kNewColumn : Phase::kFlashing);
}

INSTANTIATE_TEST_SUITE_P(Cases, HashiraLandingLines, ::testing::ValuesIn(kLandingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The kind-1 tile at (0, 320) also drops into the gap at (0, 352). The column's middle and top
// drop to 352 and 320, while (32, 352) stays empty.
TEST(HashiraLines, ClearedTilesVanishAndTheTilesAboveFallIntoTheGap) {
  core::RandomGenerator rng(7);
  // The column lands on (64, 352) completing 0 0 0 across; its middle and top fall one row.
  Well well = WellWith({{0, 352, 0}, {32, 352, 0}, {0, 320, 1}}, rng);
  PlaceColumn(well, 64, {4, 5, 0});
  ASSERT_TRUE(DropUntilLanded(well, rng).cleared);

  // The check runs once the next column has entered; CellsInState leaves that column out, so only
  // the settled tiles are compared.
  ResolveUntilNextColumn(well, rng);
  const Cells expected = {{0, 352}, {64, 352}, {64, 320}};
  EXPECT_EQ(CellsInState(well, kInPlay), expected);
  EXPECT_EQ(well.tiles().size(), 3u + 3u);  // the settled three and the next column
  EXPECT_EQ(well.score(), 500u);
}

// One chain check: score is the total, last_points the points of the final line, and removed the
// tiles cleared, as counted by removed(1) for the Easy well that WellWith starts.
struct ChainCase {
  const char* name;
  std::vector<Placed> board;
  std::array<int, 3> column;
  std::uint64_t score;
  int last_points;
  int removed;
};

class HashiraChains : public ::testing::TestWithParam<ChainCase> {};

// The column lands at (64, 352). Its bottom 0 completes 0 0 0 across; the middle then falls to
// (64, 352) and completes 3 3 3, a line of chain level 2; with two 2s ready beside it the
// top's fall makes one of chain level 3.
const ChainCase kChainCases[] = {
    {"OneLineOnly", {{0, 352, 0}, {32, 352, 0}}, {2, 3, 0}, 500, 500, 3},
    {"SecondLineAtChainTwo",
     {{0, 352, 0}, {32, 352, 0}, {96, 352, 3}, {128, 352, 3}}, {2, 3, 0}, 500 + 2 * 500, 1000,
     6},
    {"ThirdLineAtChainThree",
     {{0, 352, 0}, {32, 352, 0}, {96, 352, 3}, {128, 352, 3}, {32, 320, 2}, {96, 320, 2}},
     {2, 3, 0}, 500 + 2 * 500 + 3 * 500, 1500, 9},
    // The fallen middle also completes a diagonal from (128, 288): five tiles at level 2.
    {"ChainOfFiveTilesAtLevelTwo",
     {{0, 352, 0}, {32, 352, 0}, {96, 352, 3}, {128, 352, 3}, {96, 320, 3}, {128, 320, 1},
      {128, 288, 3}},
     {2, 3, 0}, 500 + 2 * 1000, 2000, 8},
};

// Each line scores BasePoints of its tiles times its chain level. Three single lines give 500 +
// 1000 + 1500 = 3000, and a five-tile line at level 2 gives 2 × 1000.
TEST_P(HashiraChains, EachNewLineFromTheFallScoresAtTheNextChainLevel) {
  const ChainCase& c = GetParam();
  core::RandomGenerator rng(7);
  Well well = WellWith(c.board, rng);
  PlaceColumn(well, 64, c.column);
  ASSERT_TRUE(DropUntilLanded(well, rng).cleared);

  ResolveUntilNextColumn(well, rng);
  EXPECT_EQ(well.score(), c.score);
  EXPECT_EQ(well.last_points(), c.last_points);
  // Three tiles per line: 3, 6 or 9. The five-tile case gives 3 + 5 = 8.
  EXPECT_EQ(well.removed(1), c.removed);
  // Once the chain is resolved, no tile may still be flashing or falling after a clear.
  EXPECT_TRUE(CellsInState(well, kFlashing).empty());
  EXPECT_TRUE(CellsInState(well, kFallingAfterClear).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, HashiraChains, ::testing::ValuesIn(kChainCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The points rise steeply with the number of tiles cleared and stay at 10000 from 10 tiles on.
// Zero tiles give 0.
TEST(HashiraLines, PointsByTilesCleared) {
  const std::pair<int, int> cases[] = {{0, 0},     {3, 500},   {4, 700},   {5, 1000},
                                       {6, 1500},  {7, 2500},  {8, 4000},  {9, 6000},
                                       {10, 10000}, {57, 10000}, {100, 10000}};
  for (const auto& [n, points] : cases) EXPECT_EQ(BasePoints(n), points) << n << " tiles";
}

// SnapToRow floors to a multiple of 32, so negative values go down a row: -0.5 gives -32, and
// -32.1 gives -64.
TEST(HashiraLines, SnappingTakesTheRowAboveTowardMinusInfinity) {
  const std::pair<float, int> cases[] = {{0.0f, 0},     {31.9f, 0},    {32.0f, 32},
                                         {351.5f, 320}, {352.0f, 352}, {-0.5f, -32},
                                         {-32.0f, -32}, {-32.1f, -64}, {-95.0f, -96}};
  for (const auto& [y, row] : cases) EXPECT_EQ(SnapToRow(y), row) << y;
}

}  // namespace
}  // namespace mizuto::games::hashira
