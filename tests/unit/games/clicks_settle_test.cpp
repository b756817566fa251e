// Tests of the Clicks settling: tiles falling, emptied columns closing toward the middle line,
// and whole clicks played on dealt walls.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/random.h"
#include "games/clicks/clicks_wall.h"
#include "unit/games/clicks_test_wall.h"

namespace mizuto::games::clicks {
namespace {

using testing::IsSettled;
using testing::Picture;
using testing::WallFrom;

// In these cases a pass lets tiles fall, then shifts the left half (columns 1–9) toward column 9
// and the right half (10–18) toward column 10. In the stacked case, pass 1 drops only the 3, two
// rows to the floor, and the 2 follows in pass 2. In the "1.2" case, three passes carry the tiles
// from columns 1 and 3 to columns 8 and 9.
TEST(ClicksSettle, EachPassFallsThenClosesTheLeftHalfThenTheRightHalf) {
  struct Case {
    std::string what;
    Wall before;
    std::vector<Wall> after_each_pass;  // every pass that moves something
  } const cases[] = {
      {"a tile falls several rows in one pass",
       WallFrom({"........1.........",
                 "..................",
                 "..................",
                 ".................."}),
       {WallFrom({"........1........."})}},
      {"a stack over a gap comes down one tile per pass",
       WallFrom({"........2.........",
                 "........3.........",
                 "..................",
                 ".................."}),
       {WallFrom({"........2.........",
                  "..................",
                  "..................",
                  "........3........."}),
        WallFrom({"........2.........",
                  "........3........."})}},
      {"an empty column in the left half moves the columns on its left one place right",
       WallFrom({"....3..1.2........",
                 "....12.4536......."}),
       {WallFrom({".....3.1.2........",
                  ".....124536......."})}},
      {"an empty column in the right half moves the columns on its right one place left",
       WallFrom({".........2...5....",
                 "....1234536.12...."}),
       {WallFrom({".........2..5.....",
                  "....123453612....."})}},
      {"the left half closes up to the middle line and no further",
       WallFrom({"1.2..............."}),
       {WallFrom({"....12............"}),
        WallFrom({"......12.........."}),
        WallFrom({".......12........."})}},
      {"the right half closes up to the middle line and no further",
       WallFrom({".............123.."}),
       {WallFrom({"...........123...."}),
        WallFrom({"..........123....."}),
        WallFrom({".........123......"})}},
      {"two empty columns side by side close over two passes in each half",
       WallFrom({"12..34563456..1234"}),
       {WallFrom({".12.34563456.1234."}),
        WallFrom({"..12345634561234.."})}},
      {"a settled wall does not move", WallFrom({".......1221......."}), {}},
      {"an empty wall does not move", Wall{}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Wall wall = c.before;
    // Only passes that move something are listed; each must return true and leave exactly the
    // pictured wall.
    for (std::size_t pass = 0; pass < c.after_each_pass.size(); ++pass) {
      SCOPED_TRACE("pass " + std::to_string(pass + 1));
      EXPECT_TRUE(SettlePass(wall));
      EXPECT_EQ(Picture(wall), Picture(c.after_each_pass[pass]));
    }
    const Wall settled = wall;
    // A pass over a settled wall returns false and changes nothing; Settle relies on this to stop.
    EXPECT_FALSE(SettlePass(wall));
    EXPECT_EQ(wall, settled);

    Wall at_once = c.before;
    // Settle returns the number of passes that moved something, so it equals the listed count. Its
    // final wall must match the one settled pass by pass, with no tile lost.
    EXPECT_EQ(Settle(at_once), static_cast<int>(c.after_each_pass.size()));
    EXPECT_EQ(Picture(at_once), Picture(settled));
    EXPECT_EQ(TilesLeft(at_once), TilesLeft(c.before));
  }
}

// In the first case the click at (6, 12) takes the 1s at (6, 12), (7, 12) and (7, 11). The 5 and 3
// above fall two rows in column 7, while column 6, now empty, is closed by the 2 from column 5;
// this takes two passes. In the second case, removing columns 8–11 of row 12 empties column 9 and
// column 11, and one pass both drops the 3 and 4 and closes both.
TEST(ClicksSettle, AClickRemovesItsGroupAndTheWallSettlesAfterCascades) {
  struct Case {
    std::string what;
    Wall before;
    int column, row;
    int removed;
    Wall settled;
    int passes;
  } const cases[] = {
      {"tiles above the hole come down over two passes while an emptied column closes",
       WallFrom({"......3...........",
                 "......5...........",
                 "......1.23........",
                 "....2114231......."}),
       6, 12, 3,
       WallFrom({"......3.23........",
                 ".....254231......."}),
       2},
      {"a group across the middle line empties a column in each half",
       WallFrom({".......3.4........",
                 "......511112......"}),
       9, 12, 4,
       WallFrom({".......5342......."}),
       1},
      {"the last group leaves nothing to settle",
       WallFrom({"........11........"}), 9, 12, 2, Wall{}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Wall wall = c.before;
    EXPECT_EQ(RemoveGroup(wall, c.column, c.row), c.removed);
    EXPECT_EQ(Settle(wall), c.passes);
    EXPECT_EQ(Picture(wall), Picture(c.settled));
  }
}

// The first removable cell in the scan order of the group count, or column 0 when none is left.
struct Click {
  int column = 0, row = 0;
};
// Columns start at 1, rows from the top. The frame column 0 is refused by Removable, so a default
// Click means nothing is left to take.
Click FirstRemovable(const Wall& wall) {
  for (int c = 1; c <= kColumns; ++c)
    for (int r = 1; r <= kRows; ++r)
      if (Removable(wall, c, r)) return {c, r};
  return {};
}

// Each deal is played by always taking the first removable group and settling fully after every
// click. The wall must be settled each time and end with no group left.
TEST(ClicksSettle, DealtWallsPlayedToTheirEndStaySettledAfterEveryClick) {
  for (const Difficulty difficulty : {Difficulty::kEasy, Difficulty::kNormal, Difficulty::kHard}) {
    for (const std::uint32_t seed : {1u, 42u, 20240611u}) {
      SCOPED_TRACE("kinds " + std::to_string(KindsOf(difficulty)) + ", seed " +
                   std::to_string(seed));
      core::RandomGenerator rng(seed);
      Wall wall;
      Deal(wall, KindsOf(difficulty), rng);
      int clicks = 0;
      for (Click click = FirstRemovable(wall); click.column != 0; click = FirstRemovable(wall)) {
        const int before = TilesLeft(wall);
        const int removed = RemoveGroup(wall, click.column, click.row);
        ASSERT_GE(removed, 2);
        EXPECT_EQ(TilesLeft(wall), before - removed);
        Settle(wall);
        ASSERT_TRUE(IsSettled(wall)) << Picture(wall);
        ++clicks;
      }
      EXPECT_EQ(CountGroups(wall), 0);
      // Each click takes at least two tiles, so a deal cannot need more than kTileCount / 2
      // clicks.
      EXPECT_LE(clicks, kTileCount / 2);
      EXPECT_GT(clicks, 0);
    }
  }
}

// Removing groups without settling never joins or splits the others, so the groups counted on
// a wall are exactly the clicks it takes to leave none.
TEST(ClicksSettle, GroupCountMatchesTheClicksThatEmptyEveryGroupInPlace) {
  for (const std::uint32_t seed : {3u, 77u, 1000u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    core::RandomGenerator rng(seed);
    Wall wall;
    Deal(wall, KindsOf(Difficulty::kHard), rng);
    // The count is taken once, before any removal; the loop below never settles, so the other
    // groups stay as they were counted.
    const int counted = CountGroups(wall);
    int clicks = 0;
    for (Click click = FirstRemovable(wall); click.column != 0; click = FirstRemovable(wall)) {
      RemoveGroup(wall, click.column, click.row);
      ++clicks;
    }
    EXPECT_EQ(clicks, counted);
    EXPECT_GT(counted, 0);
  }
}

}  // namespace
}  // namespace mizuto::games::clicks
