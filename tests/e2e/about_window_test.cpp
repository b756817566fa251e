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
  // A still picture before F11 serves as the baseline for both checks.
  const auto before = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "before.png");
  ASSERT_TRUE(before);
  // Only a 240 x 160 box around the middle is compared.
  const ui::Rect centre{before->width() / 2 - 120, before->height() / 2 - 80, 240, 160};

  ASSERT_TRUE(KeyInWindow(*window, "F11"));
  // More than 30% of the box must differ from the baseline and stay still.
  const auto about = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, centre) > 0.3; },
      kWholeWindow, sandbox.root() / "about.png");
  EXPECT_TRUE(about) << "no window in the middle";

  ASSERT_TRUE(KeyInWindow(*window, "Return"));
  // After Enter, under 5% of the box may still differ, so the window is gone.
  const auto after = WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, centre) < 0.05; },
      sandbox.root() / "after.png");
  EXPECT_TRUE(after) << "the window did not close";

  // The program must also close normally through a window close request and exit with status 0.
  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace mizuto::testing
