// A still board in the real program: the running time redraws the status bar, and the rest of
// the window keeps the picture it had.
#include <gtest/gtest.h>

#include <fstream>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(IdleRedrawTest, TheClockRedrawsTheStatusBarWhileTheBoardKeepsItsPicture) {
  ProgramSandbox sandbox;
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nStartDirectly=1\r\n"
         "ShowTime=1\r\nFirstLaunch=2\r\n";
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  Pause(1500);
  const ui::Picture first = Screenshot(*window, sandbox.root() / "first.png");
  ASSERT_FALSE(first.empty());
  // The status bar holds the last 25 rows; the board lies between the toolbar and it, left of
  // the Hall of Fame panel.
  const ui::Rect status{0, first.height() - 25, first.width(), 25};
  const ui::Rect board{0, 80, first.width() - 100, first.height() - 120};

  ui::Picture later;
  bool time_moved = false;
  for (int attempt = 0; attempt < 40 && !time_moved; ++attempt) {
    Pause(250);
    later = Screenshot(*window, sandbox.root() / "later.png");
    time_moved = !later.empty() && ChangedShare(first, later, status, 1) > 0.0;
  }
  ASSERT_TRUE(time_moved) << "the time on the status bar never changed";
  EXPECT_EQ(ChangedShare(first, later, board, 2), 0.0) << "the board's picture changed";
  // Still the dealt board, not an empty or stale canvas: ivory tile faces in the middle.
  int light = 0;
  for (int y = board.y + board.height / 3; y < board.y + board.height * 2 / 3; y += 6) {
    for (int x = board.width / 4; x < board.width * 3 / 4; x += 6) {
      const ui::Colour c = later.GetPixel(x, y);
      if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 170) ++light;
    }
  }
  EXPECT_GT(light, 100) << "no tiles in the middle of the board";

  KeyInWindow(*window, "Escape");  // ends the game
  Pause(300);
  KeyInWindow(*window, "Escape");  // closes the program
  const auto status_code = program.WaitForExit();
  ASSERT_TRUE(status_code);
  EXPECT_EQ(*status_code, 0);
}

}  // namespace
}  // namespace mizuto::testing
