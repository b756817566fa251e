// Rank values of "Hallfame.ini" as they read, and as they are written back.
#include "persist/hall_entry_text.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

THighScore Entry(std::string name, std::int32_t time, std::int32_t malus, std::string date) {
  return {std::move(name), std::move(date), time, malus};
}

TEST(HallEntryText, ReadsEachValueByTheFileRules) {
  const THighScore empty{};
  struct Case {
    const char* value;
    THighScore expected;
  };
  const Case cases[] = {
      {"Ann 754 30 03/04/05", Entry("Ann", 754, 30, "03/04/05")},
      {"", empty},
      {"Ann 0000 30 03/04/05", empty},                       // the empty-entry marker
      {"Ann 4a0-b 30 03/04/05", empty},                      // "40-" is no number
      {"Ann 0x0y0z0 30 03/04/05", empty},                    // "0000" once filtered
      {"Bob 0 0 01/02/03", Entry("Bob", 0, 0, "01/02/03")},  // a cleared Clicks wall
      {"Ann 7x5 3y0 03/04/05", Entry("Ann", 75, 30, "03/04/05")},
      {"Ann  754   30  03/04/05", Entry("Ann", 754, 30, "03/04/05")},
      {"Ann 754 30 03/04/05 later", Entry("Ann", 754, 30, "03/04/05")},
      {"Ann 754 -3 03/04/05", Entry("Ann", 754, -3, "03/04/05")},
      {"Ann 754 x 03/04/05", Entry("Ann", 754, 0, "03/04/05")},
      {"Ann 754", Entry("Ann", 754, 0, "")},
      {"Ann", empty},                 // no time at all
      {"Ann 1-2 3 03/04/05", empty},  // a time that is no number
      {"Ann -5 0 03/04/05", empty},   // negative times mark no result
      {"Ann 99999999999 0 01/01/01", empty},
      {"Ann 12 99999999999 01/01/01", Entry("Ann", 12, 0, "01/01/01")},
      {"Ann 754 30 03/04*", Entry("Ann", 754, 30, "03/04*")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadHallEntry(c.value), c.expected) << '"' << c.value << '"';
  }
}

TEST(HallEntryText, WritesWhatItReadsAndNothingForAnEmptyEntry) {
  for (const char* value : {"Ann 754 30 03/04/05", "Bob 0 0 01/02/03", "Cy_D 3456 2 12/31/99"}) {
    EXPECT_EQ(HallEntryText(ReadHallEntry(value)), value);
  }
  EXPECT_EQ(HallEntryText(THighScore{}), "");
  // A name that would split the value keeps every field in its place.
  EXPECT_EQ(ReadHallEntry(HallEntryText(Entry("A b", 10, 2, "01/02/03"))),
            Entry("A_b", 10, 2, "01/02/03"));
  EXPECT_EQ(ReadHallEntry(HallEntryText(Entry("", 10, 2, "01/02/03"))),
            Entry("_", 10, 2, "01/02/03"));
}

}  // namespace
}  // namespace mizuto::persist
