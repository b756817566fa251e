// The shipped help pages in the running program: with a language chosen, F1 opens that
// language's first page and the "Game Rules" tab, clicked, shows its rules.
#include <gtest/gtest.h>

#include <string>

#include "app/window_dialogs.h"
#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "ui/dialog_help.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

namespace vk = platform::vk;

// What one visit of the viewer saw.
struct Visit {
  std::string first_file, first_text;
  std::string rules_tab, rules_file, rules_text;
  ui::ModalResult result = ui::ModalResult::kNone;
};

// Starts the program in that language over the generator's real Help/ and Languages/, presses
// F1, clicks the second tab and closes the viewer with Esc.
Visit VisitHelp(const std::string& language) {
  const std::string setting = "Language=" + language;
  HeadlessApp app(ProgramFolderWithSettings({"FirstLaunch=2", setting}));
  EXPECT_EQ(RunGenerator(app.program_folder(), "help,languages"), 0);
  app.Start();
  app::TMz& form = app.form();
  Visit visit;
  app.dialogs().on_help = [&](int tab) {
    bool done = false;
    app::WindowDialogs dialogs = RealWindowDialogs(app, [&] {
      auto* help = dynamic_cast<ui::THelpForm*>(form.windows().form());
      if (help == nullptr || done) return false;
      done = true;
      visit.first_file = help->shown_file().filename().string();
      visit.first_text = help->view().document().Text();
      // The pointer goes where the "Game Rules" tab is drawn, as a player's would.
      const ui::TTabControl& tabs = help->tabs();
      const ui::Rect bar = tabs.bounds();
      int x = bar.x;
      while (x < bar.x + bar.width && tabs.TabAt(x, bar.y + 10) != 1) ++x;
      const ui::Rect window = form.windows().rect();
      const int screen_x = window.x + ui::kWindowBorder + x + 4;
      const int screen_y = window.y + ui::kWindowBorder + bar.y + 10;
      app.MoveTo(screen_x, screen_y);
      app.Click(screen_x, screen_y);
      visit.rules_tab = tabs.tabs().at(1);
      visit.rules_file = help->shown_file().filename().string();
      visit.rules_text = help->view().document().Text();
      app.PressKey(vk::kEscape);
      visit.result = help->modal_result();
      return true;
    });
    dialogs.ShowHelp(tab);
  };
  app.PressKey(vk::Function(1));
  EXPECT_EQ(app.dialogs().help_tabs, std::vector<int>{1});
  // Esc closed the help; the start screen it had replaced is back.
  EXPECT_FALSE(form.windows().exclusive());
  EXPECT_NE(form.welcome(), nullptr);
  return visit;
}

TEST(HelpPagesTest, F1AndTheRulesTabShowTheChosenLanguagesPages) {
  struct Case {
    const char* language;
    const char* first_file;
    const char* first_words;
    const char* rules_tab;
    const char* rules_file;
    const char* rules_words;
  };
  const Case cases[] = {
      {"German", "hilfe.rtf", "Willkommen! Mizuto Devozidu vereint acht Spiele", "Spielregeln",
       "regeln.rtf", "Ein Stein ist frei, wenn kein Stein auf ihm liegt"},
      {"French", "aide.rtf", "Mizuto Devozidu r\xC3\xA9unit huit jeux", "R\xE8gles du jeu",
       "regles.rtf", "Une tuile est libre quand aucune tuile ne la recouvre"},
      {"English", "mizuto.rtf", "Mizuto Devozidu gathers eight games", "Game Rules", "rules.rtf",
       "A tile is free when no tile lies on it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const Visit visit = VisitHelp(c.language);
    EXPECT_EQ(visit.first_file, c.first_file);
    EXPECT_NE(visit.first_text.find(c.first_words), std::string::npos) << visit.first_text;
    // Tab captions are in the language file's code page, as every caption of a form.
    EXPECT_EQ(visit.rules_tab, c.rules_tab);
    EXPECT_EQ(visit.rules_file, c.rules_file);
    EXPECT_NE(visit.rules_text.find(c.rules_words), std::string::npos) << visit.rules_text;
    EXPECT_EQ(visit.result, ui::ModalResult::kCancel);
  }
}

}  // namespace
}  // namespace mizuto::testing
