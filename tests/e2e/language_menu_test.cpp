// Switching the language from the Configuration menu redraws the menus translated and is
// remembered in the settings.
#include <gtest/gtest.h>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

// A box around a menu entry about to be clicked: it changes when the entry's list opens.
ui::Rect AroundEntry(int x, int y) {
  return {x - 40, y - 7, 80, 14};
}

TEST(LanguageMenuTest, ChoosingFrenchTranslatesTheMenuBarAndIsRemembered) {
  ProgramSandbox sandbox;
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto english = WaitUntilStill(*window, kWholeWindow, sandbox.root() / "english.png");
  ASSERT_TRUE(english);

  // Configuration is the fifth menu; "Language" is its 13th shown entry, at row 384; its list
  // (English, French, German) opens to the right of the drop-down.
  ASSERT_TRUE(ClickInWindow(*window, 230, 27));
  const auto menu = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*english, shot, AroundEntry(250, 384)) > 0.3;
      },
      kWholeWindow, sandbox.root() / "menu.png");
  ASSERT_TRUE(menu) << "the Configuration menu did not open";
  ASSERT_TRUE(ClickInWindow(*window, 250, 384));
  const auto languages = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*menu, shot, AroundEntry(560, 401)) > 0.3;
      },
      kWholeWindow, sandbox.root() / "languages.png");
  ASSERT_TRUE(languages) << "the language list did not open";
  ASSERT_TRUE(ClickInWindow(*window, 560, 401));
  // The menu bar row (18 pixels under the caption) and the toolbar captions now read differently.
  const ui::Rect menu_bar{0, 21, 600, 12};
  const ui::Rect toolbar{0, 44, 600, 16};
  EXPECT_TRUE(WaitForPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*english, shot, menu_bar) > 0.05 &&
               ChangedShare(*english, shot, toolbar) > 0.05;
      },
      sandbox.root() / "french.png"))
      << "the menu bar and the toolbar did not change";

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  EXPECT_NE(ReadFileText(sandbox.program_folder() / "Miz20.00.ini").find("Language=French\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
