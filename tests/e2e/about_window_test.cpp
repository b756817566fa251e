// F11 opens the About window inside the game surface; Enter closes it.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(AboutWindowTest, F11ShowsTheWindowOverTheGameAndEnterClosesIt) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  Pause(800);
  const ui::Picture before = Screenshot(*window, sandbox.root() / "before.png");
  KeyInWindow(*window, "F11");
  Pause(1500);  // the opening animation
  const ui::Picture about = Screenshot(*window, sandbox.root() / "about.png");
  const ui::Rect centre{before.width() / 2 - 120, before.height() / 2 - 80, 240, 160};
  EXPECT_GT(ChangedShare(before, about, centre), 0.3) << "no window in the middle";

  KeyInWindow(*window, "Return");
  Pause(800);
  const ui::Picture after = Screenshot(*window, sandbox.root() / "after.png");
  EXPECT_LT(ChangedShare(before, after, centre), 0.05) << "the window did not close";

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace mizuto::testing
