// Help in the real program: F1 opens the help viewer over the splash, Esc closes it again and
// the program goes on.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(HelpWindowTest, F1OpensTheHelpAndEscClosesIt) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const ui::Rect middle{120, 140, 400, 240};
  const auto before = WaitUntilStill(*window, middle, sandbox.root() / "before.png");
  ASSERT_TRUE(before);
  ASSERT_TRUE(KeyInWindow(*window, "F1"));
  // The help page is mostly white text paper, unlike the splash behind it.
  const auto help = WaitForPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*before, shot, middle, 8) > 0.5; },
      sandbox.root() / "help.png");
  ASSERT_TRUE(help) << "F1 showed no help";
  ASSERT_TRUE(KeyInWindow(*window, "Escape"));
  EXPECT_TRUE(WaitForPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*before, shot, middle, 8) < 0.05; },
      sandbox.root() / "closed.png"))
      << "Esc did not close the help";
  EXPECT_TRUE(program.Running()) << "Esc closed the help, not the program";
}

}  // namespace
}  // namespace mizuto::testing
