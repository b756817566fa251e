// Switching the language from the Configuration menu redraws the menus translated and is
// remembered in the settings.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

TEST(LanguageMenuTest, ChoosingFrenchTranslatesTheMenuBarAndIsRemembered) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  Pause(800);
  const ui::Picture english = Screenshot(*window, sandbox.root() / "english.png");

  // Configuration is the fifth menu; "Language" is its 13th shown entry, at row 384; its list
  // (English, French, German) opens to the right of the drop-down.
  ClickInWindow(*window, 230, 27);
  Pause(500);
  ClickInWindow(*window, 250, 384);
  Pause(500);
  ClickInWindow(*window, 560, 401);
  Pause(800);
  const ui::Picture french = Screenshot(*window, sandbox.root() / "french.png");
  ASSERT_FALSE(english.empty());
  ASSERT_FALSE(french.empty());
  // The menu bar row (18 pixels under the caption) and the toolbar captions now read differently.
  EXPECT_GT(ChangedShare(english, french, {0, 21, 600, 12}), 0.05) << "the menu bar did not change";
  EXPECT_GT(ChangedShare(english, french, {0, 44, 600, 16}), 0.05) << "the toolbar did not change";

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_NE(ReadFileText(sandbox.program_folder() / "Miz20.00.ini").find("Language=French\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
