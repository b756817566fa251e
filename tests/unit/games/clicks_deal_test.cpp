// Tests of the Clicks deal: kinds per difficulty, the draw order and the border left empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "core/random.h"
#include "games/clicks/clicks_wall.h"

namespace mizuto::games::clicks {
namespace {

// A fresh generator per call makes the wall depend only on the number of kinds and the seed.
Wall Dealt(int kinds, std::uint32_t seed) {
  core::RandomGenerator rng(seed);
  Wall wall;
  Deal(wall, kinds, rng);
  return wall;
}

// The whole play area must be filled with kinds 1..kinds, and the frame one cell outside it must
// stay 0. With seed 12345, every kind must turn up at least once.
TEST(ClicksDeal, EachDifficultyDealsItsKindsOverTheWholeWallAndNoBorder) {
  struct Case {
    Difficulty difficulty;
    int kinds;
  } const cases[] = {{Difficulty::kEasy, 4}, {Difficulty::kNormal, 5}, {Difficulty::kHard, 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE("kinds " + std::to_string(c.kinds));
    EXPECT_EQ(KindsOf(c.difficulty), c.kinds);
    const Wall wall = Dealt(KindsOf(c.difficulty), 12345);
    // 216 is every cell of the play area: 18 columns by 12 rows.
    EXPECT_EQ(TilesLeft(wall), 216);
    std::set<int> kinds_seen;
    for (int column = 0; column <= kColumns + 1; ++column) {
      for (int row = 0; row <= kRows + 1; ++row) {
        const int kind = wall.at(column, row);
        const bool border = column == 0 || column == kColumns + 1 || row == 0 || row == kRows + 1;
        if (border) {
          EXPECT_EQ(kind, 0) << "border cell " << column << ',' << row;
        } else {
          EXPECT_GE(kind, 1);
          EXPECT_LE(kind, c.kinds);
          kinds_seen.insert(kind);
        }
      }
    }
    EXPECT_EQ(static_cast<int>(kinds_seen.size()), c.kinds);
  }
}

TEST(ClicksDeal, DrawsColumnByColumnFromTheTopWithOneDrawPerCell) {
  const std::uint32_t seed = 987654321;
  core::RandomGenerator rng(seed);
  Wall wall;
  Deal(wall, 6, rng);

  core::RandomGenerator reference(seed);
  // The reference generator replays the expected draws. It goes through columns 1..kColumns in
  // turn, from row 1 downward in each, taking one Random(6) + 1 per cell.
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      ASSERT_EQ(wall.at(column, row), reference.Random(6) + 1)
          << "column " << column << ", row " << row;
    }
  }
  // Equal states at the end show that Deal took no draw beyond one per cell.
  EXPECT_EQ(rng.state(), reference.state());
}

// Changing either the seed or the number of kinds must change the wall.
TEST(ClicksDeal, TheSameSeedDealsTheSameWall) {
  EXPECT_EQ(Dealt(5, 2024), Dealt(5, 2024));
  EXPECT_NE(Dealt(5, 2024), Dealt(5, 2025));
  EXPECT_NE(Dealt(5, 2024), Dealt(6, 2024));
}

}  // namespace
}  // namespace mizuto::games::clicks
