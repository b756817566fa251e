/*
 * Checks two argument tests on a table of strings: the reset switch must be the whole argument in
 * any letter case, and a layout file is known by a ".lay" ending in any case with a name before
 * it.
 */
#include "persist/command_line.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

TEST(CommandLineTest, SwitchesAreWholeArgumentsAndFilesAreKnownByTheirEnding) {
  const struct {
    const char* argument;
    bool reset;
    bool layout;
  } cases[] = {
      {"/reset", true, false},
      {"/RESET", true, false},
      {"/resets/game.lay", false, true},
      {"x/Reset", false, false},
      {"reset", false, false},
      {"", false, false},
      {"/home/ann/.layouts/notes.txt", false, false},
      {"Castle.LAY", false, true},
      {".lay", false, false},
  };
  for (const auto& c : cases) {
    // The argument is streamed so a failing row names itself.
    EXPECT_EQ(IsResetSwitch(c.argument), c.reset) << c.argument;
    EXPECT_EQ(NamesLayoutFile(c.argument), c.layout) << c.argument;
  }
}

}  // namespace
}  // namespace mizuto::persist
