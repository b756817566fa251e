// The help viewer as the program opens it: F1, the Help menu, the toolbar and "What's New" ask
// for their page, and the real viewer inside the game surface shows it, translated, and closes
// with Esc or "Return to Mizuto".
#include <gtest/gtest.h>

#include <fstream>

#include "app/window_dialogs.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "ui/dialog_help.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

namespace vk = platform::vk;

class HelpTest : public ::testing::Test {
 protected:
  HelpTest() : app_(ProgramFolderWithSettings({"FirstLaunch=2", "Language=German"})) {
    const auto folder = app_.program_folder();
    std::filesystem::create_directories(folder / "Help");
    for (std::string_view page : ui::kHelpPages) {
      std::ofstream(folder / "Help" / (std::string(page) + ".rtf"))
          << "{\\rtf1\\ansi\\b " << page << "\\b0\\par}";
    }
    std::ofstream(folder / "Help" / "regeln.rtf") << "{\\rtf1\\ansi Spielregeln\\par}";
    // The first page leads to the rules through a link.
    std::ofstream(folder / "Help" / "mizuto.rtf")
        << "{\\rtf1\\ansi\\b mizuto\\b0\\par Read {\\field{\\*\\fldinst HYPERLINK "
           "\"rules.rtf\"}{\\fldrslt the rules}} first.\\par}";
    std::filesystem::create_directories(folder / "Languages");
    std::ofstream(folder / "Languages" / "German.txt")
        << "[Messages]\r\nrules.rtf=regeln.rtf\r\nHelp page saved as=Gespeichert als\r\n"
        << "[Translations]\r\nHelpForm.ReturnBtn.Caption=Zur\xFC"
           "ck zu Mizuto\r\n"
        << "HelpForm.PageControl.Tabs=Hilfe,Spielregeln,Verschiedenes,Neu,Alt,Men\xFC,FAQ\r\n";
    app_.Start();
  }
  app::TMz& form() { return app_.form(); }

  // Shows the real viewer for every page asked; each turn of its modal loop plays one step,
  // and the loop gives up after the last.
  void ShowRealViewer(std::vector<std::function<void(ui::THelpForm&)>> steps) {
    app_.dialogs().on_help = [this, steps](int tab) {
      std::size_t next = 0;
      app::WindowDialogs dialogs = RealWindowDialogs(app_, [&] {
        auto* help = dynamic_cast<ui::THelpForm*>(form().windows().form());
        if (help == nullptr) return false;
        if (next == steps.size()) {
          gave_up_ = true;
          return false;
        }
        steps[next++](*help);
        return true;
      });
      dialogs.ShowHelp(tab);
    };
  }
  // A click at a point of the shown window's client area.
  void ClickAt(int x, int y) {
    const ui::Rect window = form().windows().rect();
    app_.MoveTo(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
    app_.Click(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
  }
  void ClickInWindow(const ui::Control& control) {
    const ui::Rect window = form().windows().rect();
    const ui::Rect r = control.bounds();
    const int x = window.x + ui::kWindowBorder + r.x + r.width / 2;
    const int y = window.y + ui::kWindowBorder + r.y + r.height / 2;
    app_.MoveTo(x, y);
    app_.Click(x, y);
  }

  HeadlessApp app_;
  // The viewer was still open after the last step: it did not close by itself.
  bool gave_up_ = false;
};

TEST_F(HelpTest, EachCommandOpensItsPage) {
  const std::pair<const char*, int> cases[] = {
      {"ContentsClick", 1}, {"WhatsNew1Click", 4}, {"Problems1Click", 7}};
  for (const auto& [command, tab] : cases) {
    app_.dialogs().help_tabs.clear();
    EXPECT_TRUE(form().RunCommand(command)) << command;
    EXPECT_EQ(app_.dialogs().help_tabs, std::vector<int>{tab}) << command;
  }
}

TEST_F(HelpTest, TheToolbarsHelpButtonOpensTheFirstPage) {
  const ui::Toolbar& toolbar = form().bars().toolbar();
  const ui::Rect tool = toolbar.ButtonRect(ui::ToolButton::kHelp);
  const int x = toolbar.area().x + tool.x + tool.width / 2;
  const int y = toolbar.area().y + tool.y + 4;
  app_.MoveTo(x, y);
  app_.Click(x, y);
  EXPECT_EQ(app_.dialogs().help_tabs, std::vector<int>{1});
}

TEST_F(HelpTest, F1OpensTheViewerAtTheFirstPageAndEscClosesIt) {
  std::string shown;
  ui::ModalResult result = ui::ModalResult::kNone;
  ShowRealViewer({[&](ui::THelpForm& help) {
    shown = help.view().document().Text();
    app_.PressKey(vk::kEscape);
    result = help.modal_result();
  }});
  app_.PressKey(vk::Function(1));
  EXPECT_EQ(app_.dialogs().help_tabs, std::vector<int>{1});
  EXPECT_EQ(shown, "mizuto\nRead the rules first.");
  EXPECT_FALSE(gave_up_);
  EXPECT_EQ(result, ui::ModalResult::kCancel);
  // The help had taken the start screen's place; the start screen comes back.
  EXPECT_FALSE(form().windows().exclusive());
  EXPECT_TRUE(form().windows().start_screen_shown());
  // Esc went to the window alone: the program did not take it as a request to leave.
  EXPECT_FALSE(app_.host().quit_requested());
  EXPECT_NE(form().game_mode(), core::GameMode::kClosing);
}

TEST_F(HelpTest, AClickOnALinkShowsThePageItNamesInTheLanguageInUse) {
  std::string shown;
  int tab = 0;
  ShowRealViewer({[&](ui::THelpForm& help) {
                    // The pointer finds the link where it is drawn, as a player's eye would.
                    const ui::TRtfView& view = help.view();
                    const ui::Rect r = view.bounds();
                    for (int y = r.y; y < r.y + r.height && shown.empty(); y += 2) {
                      for (int x = r.x; x < r.x + r.width; x += 4) {
                        if (view.LinkAt(x, y) != "rules.rtf") continue;
                        ClickAt(x, y);
                        shown = help.view().document().Text();
                        tab = help.tab();
                        break;
                      }
                    }
                  },
                  [&](ui::THelpForm&) { app_.PressKey(vk::kEscape); }});
  app_.PressKey(vk::Function(1));
  EXPECT_EQ(tab, 2);
  EXPECT_EQ(shown, "Spielregeln");
  EXPECT_FALSE(gave_up_);
}

TEST_F(HelpTest, TheViewerIsTranslatedShowsTheTranslatedPageAndReturnCloses) {
  std::vector<std::string> tabs;
  std::string return_caption;
  std::string rules;
  std::string status;
  ui::ModalResult result = ui::ModalResult::kNone;
  ShowRealViewer({
      [&](ui::THelpForm& help) {
        tabs = help.tabs().tabs();
        return_caption = *help.Find("ReturnBtn")->GetProperty("Caption");
        help.ShowTab(2);
        rules = help.view().document().Text();
      },
      [&](ui::THelpForm& help) {
        ClickInWindow(*help.Find("PrintBtn"));
        status = help.status();
      },
      [&](ui::THelpForm& help) {
        ClickInWindow(*help.Find("ReturnBtn"));
        result = help.modal_result();
      },
  });
  form().RunCommand("ContentsClick");
  EXPECT_EQ(tabs, (std::vector<std::string>{"Hilfe", "Spielregeln", "Verschiedenes", "Neu", "Alt",
                                            "Men\xFC", "FAQ"}));
  EXPECT_EQ(return_caption,
            "Zur\xFC"
            "ck zu Mizuto");
  EXPECT_EQ(rules, "Spielregeln");
  EXPECT_EQ(status,
            "Gespeichert als " + (app_.program_folder() / "Mizuto Help - rules.pdf").string());
  EXPECT_TRUE(std::filesystem::exists(app_.program_folder() / "Mizuto Help - rules.pdf"));
  EXPECT_EQ(result, ui::ModalResult::kCancel);
  EXPECT_FALSE(gave_up_);
  EXPECT_FALSE(form().windows().exclusive());
}

}  // namespace
}  // namespace mizuto::testing
