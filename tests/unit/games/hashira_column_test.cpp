// Tests of Hashira's falling column: entering, moves, cycling, fast drop, levels and the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/games/hashira_test_well.h"

namespace mizuto::games::hashira {
namespace {

using testing::DropUntilLanded;
using testing::Placed;
using testing::PlaceColumn;
using testing::WellWith;

// The column's bottom tile is the last record: PlaceColumn adds top, middle and bottom in that
// order, and an entering column is appended after the settled tiles. The well must hold at least
// one tile.
const Tile& Bottom(const Well& well) { return well.tiles().back(); }

// Reads the last three records as top, middle and bottom, so the well must hold at least three
// tiles and the falling column must be the last one added.
std::array<int, 3> ColumnKinds(const Well& well) {
  auto t = well.tiles();
  const std::size_t n = t.size();
  return {t[n - 3].kind, t[n - 2].kind, t[n - 1].kind};
}

// One move check: the board is placed by WellWith, a column goes in at column_x, one key is
// pressed for one step, and all three tiles must end at expected_x.
struct MoveCase {
  const char* name;
  std::vector<Placed> board;
  int column_x;
  Key key;
  int expected_x;
};

class HashiraMoves : public ::testing::TestWithParam<MoveCase> {};

// The column starts with its bottom at y = -32 and falls 0.4 per step, so the cell beside it one
// row below is row 0.
const MoveCase kMoveCases[] = {
    {"LeftIntoFreeColumn", {}, 64, Key::kLeft, 32},
    {"RightIntoFreeColumn", {}, 64, Key::kRight, 96},
    {"LeftIntoTheWall", {}, 0, Key::kLeft, 0},
    {"RightIntoTheWall", {}, 160, Key::kRight, 160},
    {"LeftAgainstAStackReachingTheRowBelow", {{32, 0, 1}}, 64, Key::kLeft, 64},
    {"RightAgainstAStackReachingTheRowBelow", {{96, 0, 1}}, 64, Key::kRight, 64},
    {"LeftOverAStackLowerDown", {{32, 32, 1}}, 64, Key::kLeft, 32},
    {"RotateDoesNotMove", {}, 64, Key::kRotate, 64},
};

// A single step at k = 1 both applies the press and lets the column fall, so the side cell checked
// is the one the column reaches during that step.
TEST_P(HashiraMoves, MovesOneColumnUnlessAWallOrAStackIsInTheWay) {
  const MoveCase& c = GetParam();
  core::RandomGenerator rng(3);
  Well well = WellWith(c.board, rng);
  PlaceColumn(well, c.column_x, {1, 2, 3});
  well.KeyDown(c.key);
  well.Step(1, 1.0, true, rng);
  // Only the last three records, the column, are checked; board tiles never move sideways.
  for (std::size_t i = well.tiles().size() - 3; i < well.tiles().size(); ++i)
    EXPECT_EQ(well.tiles()[i].x, c.expected_x);
}

// The case name becomes the test name, so a failure reports which board it came from.
INSTANTIATE_TEST_SUITE_P(Cases, HashiraMoves, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Five steps with the key held move the column once, from 64 to 32. Only a release and a new press
// move it again, to 0 at the wall.
TEST(HashiraColumn, AHeldArrowMovesOncePerPress) {
  core::RandomGenerator rng(3);
  Well well = WellWith({}, rng);
  PlaceColumn(well, 64, {1, 2, 3});
  well.KeyDown(Key::kLeft);
  for (int i = 0; i < 5; ++i) well.Step(1, 1.0, true, rng);
  EXPECT_EQ(Bottom(well).x, 32);
  // Without this release, the next KeyDown would count as the same held press and the column would
  // stay at 32.
  well.KeyUp();
  well.KeyDown(Key::kLeft);
  well.Step(1, 1.0, true, rng);
  EXPECT_EQ(Bottom(well).x, 0);
}

TEST(HashiraColumn, RotateCyclesTheKindsDownward) {
  core::RandomGenerator rng(3);
  Well well = WellWith({}, rng);
  PlaceColumn(well, 64, {1, 2, 3});
  // Each press moves the bottom kind to the top: {1, 2, 3} becomes {3, 1, 2}, then {2, 3, 1}, and
  // the third press is back where it began.
  const std::array<int, 3> expected[] = {{3, 1, 2}, {2, 3, 1}, {1, 2, 3}};
  for (const auto& kinds : expected) {
    well.KeyDown(Key::kRotate);
    well.Step(1, 1.0, true, rng);
    // Releasing between presses makes each loop pass a fresh press.
    well.KeyUp();
    EXPECT_EQ(ColumnKinds(well), kinds);
  }
  // A second press with no step between compares with the first one and does nothing.
  well.KeyDown(Key::kRotate);
  well.KeyDown(Key::kRotate);
  well.Step(1, 1.0, true, rng);
  EXPECT_EQ(ColumnKinds(well), (std::array<int, 3>{1, 2, 3}));
}

// One speed check: k is the frame factor, speed_factor the factor F passed to Step, and
// level_speed the fall per step once Down is released. It scales with both: 0.4 at k = 1 becomes
// 0.2 at k = 0.5 and 0.4 × 2 × 3 = 2.4 at k = 2, F = 3. Difficulty 3 starts at 1.4, which halves
// to 0.7 at F = 0.5.
struct SpeedCase {
  float k;
  double speed_factor;
  int difficulty;
  float level_speed;  // per step
};

// While Down is held the column falls 8 × k per step whatever F is, so each of the first three
// steps adds 8 at k = 1 and 4 at k = 0.5.
TEST(HashiraColumn, DropFallsEightPerTickWhileHeldAndTheLevelSpeedAfterARelease) {
  const SpeedCase cases[] = {
      {1.0f, 1.0, 1, 0.4f}, {0.5f, 1.0, 1, 0.2f}, {2.0f, 3.0, 1, 2.4f}, {1.0f, 0.5, 3, 0.7f}};
  for (const SpeedCase& c : cases) {
    // Labels a failure with the case's k and F, because all cases run inside one test.
    SCOPED_TRACE(::testing::Message() << "k " << c.k << " F " << c.speed_factor);
    core::RandomGenerator rng(3);
    Well well = WellWith({}, rng, c.difficulty);
    PlaceColumn(well, 64, {1, 2, 3});
    well.KeyDown(Key::kDrop);
    float y = Bottom(well).y;
    for (int i = 0; i < 3; ++i) {
      well.Step(c.k, c.speed_factor, true, rng);
      EXPECT_FLOAT_EQ(Bottom(well).y - y, 8 * c.k);
      y = Bottom(well).y;
    }
    well.KeyUp();
    well.Step(c.k, c.speed_factor, true, rng);
    // The level speed is a product of floats, so it is compared within 1e-4 rather than exactly.
    EXPECT_NEAR(Bottom(well).y - y, c.level_speed, 1e-4);
  }
}

// Each difficulty step raises the starting level by 5, the progress by 150 and the first fall by
// 0.5: difficulty 2 starts at level 6, progress 150 and 0.9 per step.
TEST(HashiraColumn, DifficultySetsTheStartingLevelAndSpeedWithNothingRemoved) {
  struct Case {
    int difficulty, level, progress;
    float first_step;
  };
  const Case cases[] = {{1, 1, 0, 0.4f}, {2, 6, 150, 0.9f}, {3, 11, 300, 1.4f}};
  for (const Case& c : cases) {
    core::RandomGenerator rng(11);
    // A bare Start is used here, not WellWith, so the state is seen before any tile is placed.
    Well well;
    well.Start(c.difficulty, rng);
    EXPECT_EQ(well.level(), c.level);
    EXPECT_EQ(well.progress(), c.progress);
    EXPECT_EQ(well.removed(c.difficulty), 0);
    EXPECT_EQ(well.score(), 0u);
    EXPECT_EQ(well.phase(), Phase::kNewColumn);
    EXPECT_TRUE(well.tiles().empty());

    const std::array<int, 3> next = well.next_column();
    // The first step both brings in the next column and lets it fall once, so its bottom ends at
    // -32 + first_step rather than -32.
    well.Step(1, 1.0, true, rng);
    // Stops the test here if no column entered, since ColumnKinds would otherwise read outside the
    // tiles.
    ASSERT_EQ(well.tiles().size(), 3u);
    EXPECT_EQ(ColumnKinds(well), next) << "the next column enters";
    EXPECT_NEAR(Bottom(well).y, -32 + c.first_step, 1e-4);
    EXPECT_EQ(Bottom(well).x, kEntryX);
  }
}

// A second generator with the same seed replays the draws: three Random(6) values, index 0 first,
// at Start and again when a column enters. This holds only if nothing else draws from the
// generator in between.
TEST(HashiraColumn, TheNextColumnIsDrawnFromTheGeneratorAtStartAndAtEachEntry) {
  core::RandomGenerator rng(5), expected(5);
  Well well;
  well.Start(1, rng);
  std::array<int, 3> kinds{};
  for (int& kind : kinds) kind = static_cast<int>(expected.Random(6));
  EXPECT_EQ(well.next_column(), kinds);
  well.Step(1, 1.0, true, rng);
  for (int& kind : kinds) kind = static_cast<int>(expected.Random(6));
  EXPECT_EQ(well.next_column(), kinds);
}

TEST(HashiraColumn, AColumnLandingOnTheEntryCellEndsTheGameAtTheNextColumn) {
  core::RandomGenerator rng(3);
  std::vector<Placed> stack;
  // The stack fills the entry column from row 32 down to the bottom row. Kinds alternate by row
  // parity (1 at y = 32, 0 at y = 64, and so on), so no three alike stand in a line, and the
  // column's kinds 2, 3 and 4 differ from both.
  for (int y = 32; y <= kBottomRowY; y += kCell) stack.push_back({kEntryX, y, (y / kCell) % 2});
  Well well = WellWith(stack, rng);
  PlaceColumn(well, kEntryX, {2, 3, 4});

  // Landing with its bottom at row 0 is not yet the end; only the next column's entry fails.
  const StepEvents landing = DropUntilLanded(well, rng);
  EXPECT_TRUE(landing.landed);
  EXPECT_FALSE(landing.game_over);
  EXPECT_EQ(Bottom(well).y, 0.0f);

  const std::size_t count = well.tiles().size();
  // The entry cell is taken, so this step reports the end and adds no tiles.
  const StepEvents next = well.Step(1, 1.0, true, rng);
  EXPECT_TRUE(next.game_over);
  EXPECT_TRUE(well.over());
  EXPECT_EQ(well.tiles().size(), count) << "no column entered";

  const StepEvents after = well.Step(1, 1.0, true, rng);
  EXPECT_FALSE(after.game_over) << "the end is reported once";
  EXPECT_EQ(well.tiles().size(), count);
}

// Tiles in the cells on either side of the entry column at row 0 leave the entry cell free, so the
// first step brings a column in and the well is falling.
TEST(HashiraColumn, ATileBesideTheEntryCellDoesNotEndTheGame) {
  core::RandomGenerator rng(3);
  Well well = WellWith({{32, 0, 1}, {96, 0, 2}}, rng);
  EXPECT_FALSE(well.Step(1, 1.0, true, rng).game_over);
  EXPECT_EQ(well.phase(), Phase::kFalling);
}

// The first column drops onto the floor at x 64, so its tiles stack at 352, 320 and 288. The
// second drops at x 96 onto the two-tile stack there and lands with its bottom at 288. The kinds
// are chosen so that no line forms.
TEST(HashiraColumn, ColumnsLandOnTheFloorAndOnStacks) {
  core::RandomGenerator rng(3);
  Well well = WellWith({{96, 352, 1}, {96, 320, 2}}, rng);
  PlaceColumn(well, 64, {3, 4, 5});
  ASSERT_TRUE(DropUntilLanded(well, rng).landed);
  EXPECT_EQ(Bottom(well).y, 352.0f);
  EXPECT_EQ(well.tiles()[well.tiles().size() - 2].y, 320.0f);
  EXPECT_EQ(well.tiles()[well.tiles().size() - 3].y, 288.0f);

  PlaceColumn(well, 96, {0, 3, 4});
  // At k = 0.5 a held Down falls 4 per step, so the landing is checked on a finer step.
  ASSERT_TRUE(DropUntilLanded(well, rng, 0.5f).landed);
  EXPECT_EQ(Bottom(well).y, 288.0f);
  EXPECT_EQ(Bottom(well).x, 96);
}

}  // namespace
}  // namespace mizuto::games::hashira
