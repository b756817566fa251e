// A player opens the Play menu with the mouse, starts a Solitaire game and sees the board.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(PlayMenuTest, TheMenuStartsASolitaireGameWhoseBoardIsDrawn) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";
  const auto before = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "before.png");
  ASSERT_TRUE(before);

  // The caption bar is 18 pixels high and the menu bar below it; "Play" is its first item.
  ASSERT_TRUE(ClickInWindow(*window, 20, 27));
  // The drop-down lies under "Play", over what the splash screen showed there.
  const ui::Rect under_play{4, 40, 140, 60};
  const auto menu_open = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*before, shot, under_play, 4) > 0.5; },
      kWholeWindow, sandbox.root() / "menu.png");
  ASSERT_TRUE(menu_open) << "no drop-down under Play";

  // "New Game" is the first entry; its submenu opens to the right, "Solitaire (Random)" is the
  // third entry of it (after "Last Game" and a separator).
  ASSERT_TRUE(ClickInWindow(*window, 30, 46));
  const int random_y = 46 + 17 + 8 + 2;
  const ui::Rect around_random{160, random_y - 7, 80, 14};
  const auto submenu = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*menu_open, shot, around_random) > 0.3; },
      kWholeWindow, sandbox.root() / "submenu.png");
  ASSERT_TRUE(submenu) << "the New Game list did not open";
  ASSERT_TRUE(ClickInWindow(*window, 200, random_y));
  const ui::Rect board{100, 150, 800, 450};
  // Once the board has come to rest, any later change in it is the game ending.
  const auto game = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, board, 4) > 0.3; },
      board, sandbox.root() / "game.png");
  ASSERT_TRUE(game) << "no board after starting a game";

  ASSERT_TRUE(RequestWindowClose(*window));  // ends the game
  EXPECT_TRUE(WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*game, shot, board, 4) > 0.3; },
      sandbox.root() / "ended.png"))
      << "the board stayed after the first close request";
  EXPECT_TRUE(program.Running());
  ASSERT_TRUE(RequestWindowClose(*window));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace mizuto::testing
