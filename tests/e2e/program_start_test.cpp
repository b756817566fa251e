// The real program under X: it shows a picture, refuses a second instance, closes cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(ProgramStartTest, ShowsAPictureRefusesASecondInstanceAndClosesWithStatusZero) {
  ProgramSandbox sandbox;
  RunningProgram first(sandbox);
  const auto window = first.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";

  EXPECT_TRUE(WaitForPicture(
      *window, [](const ui::Picture& shot) { return DistinctColours(shot) > 8; },
      sandbox.root() / "first.png"))
      << "the window looks blank";

  {
    // Counts every entry under the config folder before the second instance starts, so an added or
    // removed file shows up as a different count afterwards.
    const auto config_before =
        std::distance(std::filesystem::recursive_directory_iterator(sandbox.config_folder()), {});
    // The block ends the second instance's lifetime before the first one is checked and closed.
    RunningProgram second(sandbox);
    const auto box = WaitForWindowNamed("Application already running");
    ASSERT_TRUE(box) << "the second instance showed no message";
    EXPECT_TRUE(WaitForPicture(
        *box, [](const ui::Picture& shot) { return DistinctColours(shot) > 2; },
        sandbox.root() / "box.png"))
        << "the message box shows no text";
    // Return dismisses the box. Only then is the second instance's exit awaited, and a refused
    // start must end with a nonzero status.
    ASSERT_TRUE(KeyInWindow(*box, "Return"));
    const auto status = second.WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_NE(*status, 0);
    EXPECT_EQ(
        std::distance(std::filesystem::recursive_directory_iterator(sandbox.config_folder()), {}),
        config_before);
  }

  // The first instance must have outlived the refusal of the second.
  ASSERT_TRUE(first.Running());
  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = first.WaitForExit();
  ASSERT_TRUE(status) << "the program did not end after its window was closed";
  EXPECT_EQ(*status, 0);
}

// SIGTERM ends the "already running" box at once, and the game as its Exit would, with its
// files written whole.
TEST(ProgramStartTest, TerminationSignalsEndTheRefusalBoxAndTheGameCleanly) {
  ProgramSandbox sandbox;
  RunningProgram first(sandbox);
  ASSERT_TRUE(first.WaitForWindow());
  {
    RunningProgram second(sandbox);
    const auto box = WaitForWindowNamed("Application already running");
    ASSERT_TRUE(box);
    // The signal arrives while the box is still up and no key has been pressed, so both the exit
    // and the box vanishing come from SIGTERM alone.
    ASSERT_EQ(kill(second.pid(), SIGTERM), 0);
    const auto status = second.WaitForExit();
    ASSERT_TRUE(status) << "the program outlived SIGTERM";
    EXPECT_TRUE(WaitForWindowGone(*box)) << "the box stayed on the screen";
  }
  ASSERT_TRUE(first.Running());
  const auto settings = sandbox.program_folder() / "Miz20.00.ini";
  // The settings text is read before the signal so that a change afterwards shows the game rewrote
  // it on termination, with a PreviousRes= key and Hallfame.ini alongside.
  const std::string before = ReadFileText(settings);
  ASSERT_EQ(kill(first.pid(), SIGTERM), 0);
  const auto status = first.WaitForExit();
  ASSERT_TRUE(status) << "the game outlived SIGTERM";
  EXPECT_EQ(*status, 0);
  const std::string after = ReadFileText(settings);
  EXPECT_NE(after, before);
  EXPECT_NE(after.find("PreviousRes="), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(sandbox.program_folder() / "Hallfame.ini"));
}

}  // namespace
}  // namespace mizuto::testing
