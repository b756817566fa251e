// A player opens the Play menu with the mouse, starts a Solitaire game and sees the board.
#include <gtest/gtest.h>

#include <set>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(PlayMenuTest, TheMenuStartsASolitaireGameWhoseBoardIsDrawn) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";
  Pause(800);
  const ui::Picture before = Screenshot(*window, sandbox.root() / "before.png");
  ASSERT_FALSE(before.empty());

  // The caption bar is 18 pixels high and the menu bar below it; "Play" is its first item.
  ClickInWindow(*window, 20, 27);
  Pause(400);
  const ui::Picture menu_open = Screenshot(*window, sandbox.root() / "menu.png");
  // The drop-down lies under "Play", over what the splash screen showed there.
  const ui::Rect under_play{4, 40, 140, 60};
  EXPECT_GT(ChangedShare(before, menu_open, under_play, 4), 0.5) << "no drop-down under Play";

  // "New Game" is the first entry; its submenu opens to the right, "Solitaire (Random)" is the
  // third entry of it (after "Last Game" and a separator).
  ClickInWindow(*window, 30, 46);
  Pause(400);
  Screenshot(*window, sandbox.root() / "submenu.png");
  ClickInWindow(*window, 200, 46 + 17 + 8 + 2);
  Pause(1500);
  const ui::Picture game = Screenshot(*window, sandbox.root() / "game.png");
  const ui::Rect board{100, 150, 800, 450};
  EXPECT_GT(ChangedShare(before, game, board, 4), 0.3) << "no board after starting a game";

  ASSERT_TRUE(RequestWindowClose(*window));  // ends the game
  Pause(300);
  ASSERT_TRUE(RequestWindowClose(*window));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace mizuto::testing
