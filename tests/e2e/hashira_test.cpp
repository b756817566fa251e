// Hashira in the real program: chosen from the Play menu, its column falls by itself, and the
// Down arrow held drops it to the floor of the well.
#include <gtest/gtest.h>

#include "support/e2e_new_game.h"
#include "support/e2e_program.h"
#include "support/picture_compare.h"
#include "support/picture_wait.h"

namespace mizuto::testing {
namespace {

TEST(HashiraTest, StartsFromThePlayMenuFallsByItselfAndDropsWithTheDownArrow) {
  ProgramSandbox sandbox;
  PlayInAWindow(sandbox);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window) << "the game window never appeared";
  const auto before = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "before.png");
  ASSERT_TRUE(before);
  // "Hashira" lies under "Slider", a separator between.
  const std::string failed = ChooseFromNewGame(*window, *before, 264, sandbox.root());
  ASSERT_EQ(failed, "");
  const auto named = WaitForWindowNamed("Mizuto Devozidu 20.00 - Hashira (Easy)");
  ASSERT_TRUE(named) << "the title does not name Hashira (Easy)";

  // The well never stands still while a column falls.
  const ui::Rect well{180, 60, 220, 420};
  const auto first = WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, well, 4) > 0.2; },
      sandbox.root() / "well.png");
  ASSERT_TRUE(first) << "no well after choosing Hashira";
  EXPECT_TRUE(WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*first, shot, well, 2) > 0.0; },
      sandbox.root() / "falling.png"))
      << "the column did not move by itself";

  // Held down, the arrow brings the column to the floor of the well.
  const ui::Rect floor{300, 420, 100, 60};
  const auto empty_floor = WaitUntilStill(*window, floor, sandbox.root() / "floor.png");
  ASSERT_TRUE(empty_floor);
  ASSERT_TRUE(HoldKeyInWindow(*window, "Down"));
  const auto landed = WaitForPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*empty_floor, shot, floor, 2) > 0.1; },
      sandbox.root() / "landed.png");
  ASSERT_TRUE(ReleaseKeyInWindow(*window, "Down"));
  EXPECT_TRUE(landed) << "the column never reached the floor";

  ASSERT_TRUE(RequestWindowClose(*window));  // ends the game
  ASSERT_TRUE(RequestWindowClose(*window));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
}

}  // namespace
}  // namespace mizuto::testing
