// A still board in the real program: the running time redraws the status bar, and the rest of
// the window keeps the picture it had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/e2e_program.h"
#include "support/picture_compare.h"
#include "support/picture_wait.h"
#include "support/x_capture.h"

namespace mizuto::testing {
namespace {

// Ivory tile faces cover a quarter of the middle of the board area: the dealt board is on
// screen, not the splash with its four small tiles.
bool ShowsTiles(const ui::Picture& shot, const ui::Rect& board) {
  if (shot.empty()) return false;
  int light = 0;
  int samples = 0;
  for (int y = board.y + board.height / 3; y < board.y + board.height * 2 / 3; y += 6) {
    for (int x = board.width / 4; x < board.width * 3 / 4; x += 6) {
      const ui::Colour c = shot.GetPixel(x, y);
      ++samples;
      if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 170) ++light;
    }
  }
  return light * 4 > samples;
}

TEST(IdleRedrawTest, TheClockRedrawsTheStatusBarWhileTheBoardKeepsItsPicture) {
  ProgramSandbox sandbox;
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nStartDirectly=1\r\n"
         "ShowTime=1\r\nFirstLaunch=2\r\n";
  // The pointer stays off the window, so nothing is pointed at.
  ASSERT_EQ(std::system("xdotool mousemove 0 0"), 0);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const ui::Picture size_probe = CaptureWindow(*window);
  ASSERT_FALSE(size_probe.empty());
  // The status bar holds the last 25 rows; the board lies between the toolbar and it, left of
  // the Hall of Fame panel.
  const ui::Rect status{0, size_probe.height() - 25, size_probe.width(), 25};
  const ui::Rect board{0, 80, size_probe.width() - 100, size_probe.height() - 120};
  const auto first = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ShowsTiles(shot, board); }, board,
      sandbox.root() / "first.png");
  ASSERT_TRUE(first) << "the board was never drawn, or never stood still";

  const auto later = WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*first, shot, status, 1) > 0.0; },
      sandbox.root() / "later.png");
  ASSERT_TRUE(later) << "the time on the status bar never changed";
  EXPECT_EQ(ChangedShare(*first, *later, board, 2), 0.0) << "the board's picture changed";
  EXPECT_TRUE(ShowsTiles(*later, board)) << "an empty canvas around the status bar";

  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // ends the game
  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // closes the program
  const auto status_code = program.WaitForExit();
  ASSERT_TRUE(status_code);
  EXPECT_EQ(*status_code, 0);
}

}  // namespace
}  // namespace mizuto::testing
