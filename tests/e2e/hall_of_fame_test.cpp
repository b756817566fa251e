// A small layout finished with the mouse enters the Hall of Fame under the name typed in its
// window, and the entry reaches "Hallfame.ini" at close.
#include <gtest/gtest.h>

#include "support/e2e_program.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

TEST(HallOfFameEndToEndTest, FinishingALayoutByClickingAndTypingANameStoresTheEntry) {
  ProgramSandbox sandbox;
  const auto layout = sandbox.root() / "Four Corners.lay";
  WriteFourFreeTilesLayout(layout);
  // A layout given on the command line is copied in and played at once.
  RunningProgram program(sandbox, {layout.string()});
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  Pause(2500);

  // The four free tiles stand on one row of the 1024 x 768 client area; four of one kind are
  // dealt, so clicking them in order removes two pairs.
  for (const int x : {119, 271, 424, 576}) {
    ClickInWindow(*window, x, 238);
    Pause(700);
  }
  Pause(1500);
  const ui::Picture game_over = Screenshot(*window, sandbox.root() / "game_over.png");
  ASSERT_FALSE(game_over.empty());
  KeyInWindow(*window, "Return");  // "Thank you !"
  Pause(1500);

  // The Hall of Fame window opens with the name field ready: replace "Player1".
  for (int i = 0; i < 7; ++i) KeyInWindow(*window, "BackSpace");
  KeyInWindow(*window, "A n n space L e e");
  Pause(400);
  Screenshot(*window, sandbox.root() / "hall.png");
  KeyInWindow(*window, "Return");
  Pause(800);

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  const std::string file = ReadFileText(sandbox.program_folder() / "Hallfame.ini");
  const auto section = file.find("[FourCorners]");
  ASSERT_NE(section, std::string::npos) << file.substr(0, 400);
  EXPECT_NE(file.find("Rank1=Ann_Lee ", section), std::string::npos)
      << file.substr(section, 200);
}

}  // namespace
}  // namespace mizuto::testing
