// The two-player panel lines for each match kind.
#include "ui/hall_two_player.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Scores are 7 and 5, and thinking times are 65 and 600 seconds. Kinds 2 and 4 show the times as
// minutes and seconds, so 65 gives 01:05 and 600 gives 10:00. Kinds 1 and 3 add a bracketed figure
// to the current player's score, and kinds 5 and 6 show plain scores.
TEST(HallTwoPlayer, LinesFollowTheMatchKind) {
  struct Case {
    int kind, current;
    std::uint64_t tick_ms;
    const char* value1;
    const char* value2;
    bool show1, show2;
  };
  // The current player's name is hidden when tick_ms modulo 1000 is 500 or less: 1200, 2500 and 0
  // hide it, while 1501 and 1700 show it. Kinds 5 and 6 never hide a name.
  const Case cases[] = {
      {1, 0, 1700, "7 (18)", "5", true, true},   // second half of a second: shown
      {1, 0, 1200, "7 (18)", "5", false, true},  // first half: the player in turn blinks
      {3, 1, 2500, "7", "5 (18)", true, false},
      {2, 0, 1501, "01:05", "10:00", true, true},
      {4, 1, 0, "01:05", "10:00", true, false},
      {5, 0, 100, "7", "5", true, true},  // Deathmatch: nobody blinks
      {6, 1, 999, "7", "5", true, true},
  };
  for (const Case& c : cases) {
    TwoPlayerPanelValues values;
    values.kind = c.kind;
    values.name1 = "PLAYER 1";
    values.name2 = "PLAYER 2";
    values.score1 = 7;
    values.score2 = 5;
    values.thinking_seconds1 = 65;
    values.thinking_seconds2 = 600;
    // Selects which player's line gets the bracketed figure and the blinking name.
    values.current_player = c.current;
    values.phase = 12;
    values.tick_ms = c.tick_ms;
    const TwoPlayerPanelLines lines = MakeTwoPlayerPanelLines(values);
    EXPECT_EQ(lines.value1, c.value1) << c.kind;
    EXPECT_EQ(lines.value2, c.value2) << c.kind;
    EXPECT_EQ(lines.show_name1, c.show1) << c.kind << " " << c.tick_ms;
    EXPECT_EQ(lines.show_name2, c.show2) << c.kind << " " << c.tick_ms;
    EXPECT_EQ(lines.name2, "PLAYER 2");
  }
}

}  // namespace
}  // namespace mizuto::ui
