// "Begin game directly at startup": the program opens on a board, Exit twice closes it, and the
// settings file it writes keeps the choice.
#include <gtest/gtest.h>

#include <fstream>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

// Whether the middle of the window is mostly covered by ivory tile faces, unlike the splash.
bool ShowsTiles(const ui::Picture& shot) {
  int light = 0;
  int samples = 0;
  for (int y = shot.height() / 3; y < shot.height() * 2 / 3; y += 6) {
    for (int x = shot.width() / 4; x < shot.width() * 3 / 4; x += 6) {
      const ui::Colour c = shot.GetPixel(x, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      ++samples;
      if (r > 200 && g > 200 && b > 170) ++light;
    }
  }
  return light * 4 > samples;
}

TEST(BeginDirectlyTest, StartsOnABoardAndExitTwiceWritesTheSettings) {
  ProgramSandbox sandbox;
  const auto settings = sandbox.program_folder() / "Miz20.00.ini";
  std::ofstream(settings, std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nStartDirectly=1\r\nFirstLaunch=2\r\n";

  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(WaitForPicture(*window, ShowsTiles, sandbox.root() / "board.png"))
      << "no tiles in the middle of the window";

  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // ends the game
  EXPECT_TRUE(WaitForPicture(
      *window, [](const ui::Picture& shot) { return !ShowsTiles(shot); },
      sandbox.root() / "no_game.png"))
      << "the board stayed after Escape";
  EXPECT_TRUE(program.Running());
  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);

  const std::string written = ReadFileText(settings);
  EXPECT_NE(written.find("StartDirectly=1\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("CurrentVersion=Mizuto Devozidu 20.00\r\n"), std::string::npos);
  EXPECT_NE(written.find("BoardNumber="), std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
