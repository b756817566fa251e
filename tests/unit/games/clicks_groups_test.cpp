// Tests of the Clicks group under a click, its removal and the count of groups left.
#include <gtest/gtest.h>

#include <string>

#include "games/clicks/clicks_wall.h"
#include "unit/games/clicks_test_wall.h"

namespace mizuto::games::clicks {
namespace {

using testing::Picture;
using testing::WallFrom;

// WallFrom fills the bottom rows, so a single line is row 12, and the first character is column 1.
// In the L case the click at (7, 9) takes the 1s at rows 9 and 10 of column 7 and the five across
// row 11, seven tiles in all. The 1 at (13, 11) joins only the 1 below it and stays. In the pocket
// case, the ten 5s around the 1 and the 6 all go.
TEST(ClicksGroups, RemovesTheConnectedGroupOnlyWhenItHasTwoTilesOrMore) {
  struct Case {
    std::string what;
    Wall before;
    int column, row;
    int removed;
    Wall after;  // before any settling
  } const cases[] = {
      {"a lone tile is refused",
       WallFrom({"12................"}), 1, 12, 0,
       WallFrom({"12................"})},
      {"tiles touching only at a corner are refused",
       WallFrom({"1.................",
                 ".1................"}), 2, 12, 0,
       WallFrom({"1.................",
                 ".1................"})},
      {"an empty cell is refused",
       WallFrom({"11................"}), 3, 12, 0,
       WallFrom({"11................"})},
      {"the border is never removable",
       WallFrom({"11................"}), 0, 12, 0,
       WallFrom({"11................"})},
      {"a pair side by side",
       WallFrom({"211..............."}), 3, 12, 2,
       WallFrom({"2................."})},
      {"a pair one above the other",
       WallFrom({"3.................",
                 "3................."}), 1, 11, 2,
       WallFrom({"..................",
                 ".................."})},
      {"a large L with a foot across the middle; a tile of its kind beyond a gap stays",
       WallFrom({"......4...........",
                 "......1...........",
                 "......1...........",
                 "......11111.1.....",
                 "......2222221....."}), 7, 9, 7,
       WallFrom({"......4...........",
                 "..................",
                 "..................",
                 "............1.....",
                 "......2222221....."})},
      {"the group winds round a pocket of another kind",
       WallFrom({"5555..............",
                 "5165..............",
                 "5555.............."}), 4, 12, 10,
       WallFrom({"..................",
                 ".16...............",
                 ".................."})},
      {"the edges of the play area",
       WallFrom({"66..............66"}), 18, 12, 2,
       WallFrom({"66................"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Wall wall = c.before;
    // Removable must agree with whether RemoveGroup takes anything, and a refused click must leave
    // the wall unchanged.
    EXPECT_EQ(Removable(wall, c.column, c.row), c.removed > 0);
    EXPECT_EQ(RemoveGroup(wall, c.column, c.row), c.removed);
    // Comparing pictures prints the rows on failure. The after walls keep their holes because
    // RemoveGroup does not settle.
    EXPECT_EQ(Picture(wall), Picture(c.after));
    EXPECT_EQ(TilesLeft(wall), TilesLeft(c.before) - c.removed);
  }
}

// A default Wall is all zeros, so after one group covering every cell of the play area the wall
// equals Wall{}.
TEST(ClicksGroups, RemovesEveryTileOfAWallOfOneKind) {
  Wall wall;
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r) wall.at(c, r) = 3;
  EXPECT_EQ(CountGroups(wall), 1);
  EXPECT_EQ(RemoveGroup(wall, 10, 6), kTileCount);
  EXPECT_EQ(TilesLeft(wall), 0);
  EXPECT_EQ(wall, Wall{});
}

// Single tiles never count. In the L case, the five 1s down column 1 and along row 12 form one
// group. The pair of 1s at columns 5–6 of row 11 touches it nowhere and counts again, and the two
// 4s make the third.
TEST(ClicksGroups, CountsTheGroupsOfAtLeastTwoTiles) {
  struct Case {
    std::string what;
    Wall wall;
    int groups;
  } const cases[] = {
      {"an empty wall", Wall{}, 0},
      {"only singles in a checkerboard",
       WallFrom({"121212121212121212",
                 "212121212121212121"}), 0},
      {"one pair among singles", WallFrom({"1234566........321"}), 1},
      {"an L counts once; a pair of its kind apart and a pair of another kind count too",
       WallFrom({"1.........4.......",
                 "1...11....4.......",
                 "111.......2......."}), 3},
      {"one group on both sides of the middle line", WallFrom({"........22........"}), 1},
      {"groups at the four corners of the play area",
       WallFrom({"11..............22",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "..................",
                 "3................4",
                 "3................4"}), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CountGroups(c.wall), c.groups);
  }
}

}  // namespace
}  // namespace mizuto::games::clicks
