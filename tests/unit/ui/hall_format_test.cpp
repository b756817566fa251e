// Entries as the window's columns and the side panel show them, per table kind.
#include "ui/hall_format.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Keys below 1000 read as seconds: 754 gives "12:34", and malus 30 gives "00:30". Key 1001 shows
// minutes modulo 100, so 6119 seconds (101:59) gives "01:59". Key 1030 puts the malus digit before
// the value (2 and 3456 give "23456"). Key 1040 multiplies the value by 100 and shows the malus as
// a level. The panel pads values on the left, and an empty entry gives empty texts.
TEST(HallFormat, ShowsEachKindInItsColumns) {
  struct Case {
    int key;
    persist::THighScore entry;
    const char* time;
    const char* malus;
    const char* panel;
  };
  const Case cases[] = {
      {3, {"Ann", "03/04/05", 754, 30}, "12:34", "00:30", "12:34"},
      {1001, {"Ann", "d", 6119, 0}, "01:59", "00:00", "01:59"},  // minutes modulo 100
      {1020, {"Bob", "d", 0, 4}, "0", "", "        0"},          // Clicks cleared
      {1022, {"Bob", "d", 57, 0}, "57", "", "      57"},
      {1030, {"Cy", "d", 3456, 2}, "23456", "", " 23456"},  // Slider split
      {1031, {"Cy", "d", 12, 0}, "12", "", "      12"},
      {1040, {"Di", "d", 25, 3}, "2500", "3", "  2500"},  // Hashira × 100, level
      {1042, {"Di", "d", 1, 0}, "100", "", "    100"},
      {1050, {"Ed", "d", 450, 30}, "450", "30", "    450"},
      {1051, {"Ed", "d", 1234567, 0}, "1234567", "", "1234567"},
      {1050, {}, "", "", ""},  // empty rank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HallTimeText(c.key, c.entry), c.time) << c.key;
    EXPECT_EQ(HallMalusText(c.key, c.entry), c.malus) << c.key;
    EXPECT_EQ(HallPanelValue(c.key, c.entry), c.panel) << c.key;
  }
}

// Key 1021 headings read "Score", while keys 5 and 1010 read "Time". The second column is a
// right-aligned "Level" for the 1040 kind and "Malus" for the 1050 kind.
TEST(HallFormat, HeadingsFollowTheKind) {
  EXPECT_STREQ(HallTimeHeading(5), "Time");
  EXPECT_STREQ(HallTimeHeading(1010), "Time");
  EXPECT_STREQ(HallTimeHeading(1021), "Score");
  EXPECT_STREQ(HallMalusHeading(1041), "Level");
  EXPECT_STREQ(HallMalusHeading(1051), "Malus");
  EXPECT_TRUE(HallMalusRightAligned(1040));
  EXPECT_FALSE(HallMalusRightAligned(1050));
}

}  // namespace
}  // namespace mizuto::ui
