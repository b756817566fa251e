// A still board in the real program: the running time redraws the status bar, and the rest of
// the window keeps the picture it had.
#include <gtest/gtest.h>

#include <fstream>

#include "support/e2e_program.h"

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
  RunCommand("xdotool mousemove 0 0");
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  // The status bar holds the last 25 rows; the board lies between the toolbar and it, left of
  // the Hall of Fame panel.
  // The board is dealt and stands still once two pictures of it in a row are the same.
  ui::Picture first;
  ui::Rect status;
  ui::Rect board;
  bool board_still = false;
  for (int attempt = 0; attempt < 80 && !board_still; ++attempt) {
    Pause(250);
    const ui::Picture shot = Screenshot(*window, sandbox.root() / "first.png");
    if (shot.empty()) continue;
    status = {0, shot.height() - 25, shot.width(), 25};
    board = {0, 80, shot.width() - 100, shot.height() - 120};
    board_still = ShowsTiles(shot, board) && ShowsTiles(first, board) &&
                  ChangedShare(first, shot, board, 2) == 0.0;
    first = shot;
  }
  ASSERT_TRUE(board_still) << "the board was never drawn, or never stood still";

  ui::Picture later;
  bool time_moved = false;
  for (int attempt = 0; attempt < 40 && !time_moved; ++attempt) {
    Pause(250);
    later = Screenshot(*window, sandbox.root() / "later.png");
    time_moved = !later.empty() && ChangedShare(first, later, status, 1) > 0.0;
  }
  ASSERT_TRUE(time_moved) << "the time on the status bar never changed";
  EXPECT_EQ(ChangedShare(first, later, board, 2), 0.0) << "the board's picture changed";
  EXPECT_TRUE(ShowsTiles(later, board)) << "an empty canvas around the status bar";

  KeyInWindow(*window, "Escape");  // ends the game
  Pause(300);
  KeyInWindow(*window, "Escape");  // closes the program
  const auto status_code = program.WaitForExit();
  ASSERT_TRUE(status_code);
  EXPECT_EQ(*status_code, 0);
}

}  // namespace
}  // namespace mizuto::testing
