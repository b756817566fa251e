// The start screen in the real program: it is there after a fresh start, pointing at a game's
// button shows that game's preview, and a click on the button starts the game.
#include <gtest/gtest.h>

#include "support/e2e_new_game.h"
#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

// Window play in 800 x 600: the start screen is centred in the board area, its client area
// starting at (57, 99) of the window.
constexpr int kFormX = 57;
constexpr int kFormY = 99;
// The classic style's preview pane and the Rivers button of the column of games.
constexpr ui::Rect kPreviewPane{kFormX + 290, kFormY + 58, 300, 200};
constexpr int kRiversX = kFormX + 51;
constexpr int kRiversY = kFormY + 14 + 2 * 30 + 12;

TEST(StartScreenWindowTest, AFreshStartShowsItAndAGameButtonStartsThatGame) {
  ProgramSandbox sandbox;
  PlayInAWindow(sandbox);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";
  const auto before = WaitUntilStill(*window, kPreviewPane, sandbox.root() / "before.png");
  ASSERT_TRUE(before);

  // Only the start screen answers the pointer there: Solitaire's preview gives way to Rivers'.
  ASSERT_TRUE(MovePointerInWindow(*window, kRiversX, kRiversY));
  const auto pointed = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*before, shot, kPreviewPane, 8) > 0.3; },
      kPreviewPane, sandbox.root() / "rivers-preview.png");
  ASSERT_TRUE(pointed) << "pointing at Rivers did not change the preview";

  ASSERT_TRUE(ClickInWindow(*window, kRiversX, kRiversY));
  EXPECT_TRUE(WaitForWindowNamed("Mizuto Devozidu 20.00 - Rivers (Hard)"))
      << "the Rivers button did not start Rivers in its stored difficulty";
}

}  // namespace
}  // namespace mizuto::testing
