// "Begin game directly at startup": the program opens on a board, Exit twice closes it, and the
// settings file it writes keeps the choice.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(BeginDirectlyTest, StartsOnABoardAndExitTwiceWritesTheSettings) {
  ProgramSandbox sandbox;
  const auto settings = sandbox.program_folder() / "Miz20.00.ini";
  std::ofstream(settings, std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nStartDirectly=1\r\nFirstLaunch=2\r\n";

  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  const ui::Picture shot = Screenshot(*window, sandbox.root() / "board.png");
  ASSERT_FALSE(shot.empty());
  // The status bar (the last 25 rows) shows the tile count of a running game: "Tiles" then a
  // number in its own bright colour; with no game the field is empty. Compare with a tile face:
  // the middle of the window is covered by ivory tiles, unlike the splash's dark panel.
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
  EXPECT_GT(light * 4, samples) << "no tiles in the middle of the window";

  KeyInWindow(*window, "Escape");  // ends the game
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(program.Running());
  KeyInWindow(*window, "Escape");  // closes the program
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
