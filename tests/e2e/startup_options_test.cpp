// The first start asks for the language and a few options before anything else; OK writes them.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(StartupOptionsTest, TheFirstStartAsksTheLanguageAndOkWritesItWithFirstLaunch) {
  ProgramSandbox sandbox(/*first_start=*/true);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  // The dialog comes after the content scan and its opening animation.
  Pause(3000);
  const ui::Picture asked = Screenshot(*window, sandbox.root() / "asked.png");

  // The dialog is centred in the 1024 x 768 client area: its list holds English, French and
  // German; OK is at its bottom right.
  ClickInWindow(*window, 277, 341);
  Pause(600);
  const ui::Picture french = Screenshot(*window, sandbox.root() / "french.png");
  ASSERT_FALSE(asked.empty());
  ASSERT_FALSE(french.empty());
  // The dialog translates itself at once: its title row changes.
  EXPECT_GT(ChangedShare(asked, french, {330, 257, 280, 24}), 0.05) << "the title did not change";
  ClickInWindow(*window, 635, 536);
  Pause(800);

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  const std::string settings = ReadFileText(sandbox.program_folder() / "Miz20.00.ini");
  EXPECT_NE(settings.find("Language=French\r\n"), std::string::npos);
  EXPECT_NE(settings.find("FirstLaunch=2\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
