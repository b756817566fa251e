// The first start asks for the language and a few options before anything else; OK writes them.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(StartupOptionsTest, TheFirstStartAsksTheLanguageAndOkWritesItWithFirstLaunch) {
  ProgramSandbox sandbox(/*first_start=*/true);
  RunningProgram program(sandbox);
  // The dialog's own loop is the first to answer, after the content scan.
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto asked = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "asked.png");
  ASSERT_TRUE(asked) << "the dialog never came to rest";

  // The dialog is centred in the 1024 x 768 client area: its list holds English, French and
  // German; OK is at its bottom right.
  ASSERT_TRUE(ClickInWindow(*window, 277, 341));
  // The dialog translates itself at once: its title row changes.
  const ui::Rect title{330, 257, 280, 24};
  const auto french = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*asked, shot, title) > 0.05; },
      kWholeWindow, sandbox.root() / "french.png");
  ASSERT_TRUE(french) << "the title did not change";
  ASSERT_TRUE(ClickInWindow(*window, 635, 536));
  const ui::Rect dialog{240, 300, 450, 200};
  EXPECT_TRUE(WaitForPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*french, shot, dialog) > 0.3; },
      sandbox.root() / "closed.png"))
      << "the dialog stayed after OK";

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
