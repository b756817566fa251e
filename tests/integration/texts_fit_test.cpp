// The shipped languages' texts stay inside what holds them: the toolbar's captions on a narrow
// window, the start screen's difficulty buttons, the help viewer's tabs and the tile-set
// viewer's headings.
#include <gtest/gtest.h>

#include "app/window_dialogs.h"
#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "ui/control_button.h"
#include "ui/control_label.h"
#include "ui/control_tab.h"
#include "ui/dialog_help.h"
#include "ui/dialog_tile_viewer.h"
#include "ui/dialog_welcome.h"
#include "ui/text.h"

namespace mizuto::testing {
namespace {

// Every fit test repeats its checks once for each of these three languages.
const char* const kLanguages[] = {"English", "French", "German"};

// Starts the program over the generator's real language files, speaking that language.
void StartIn(HeadlessApp& app, const std::string& language) {
  // Generates the help and language files so that real translated texts are measured. The program
  // starts in English; any other language is loaded afterwards through LoadLanguageClick.
  ASSERT_EQ(RunGenerator(app.program_folder(), "help,languages"), 0);
  app.Start();
  if (language != "English") app.form().LoadLanguageClick(language);
}

TEST(TextsFitTest, EveryToolbarCaptionFitsOnAnEightHundredPixelWindow) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    // An 800 by 600 window. Each button must end within the 800-pixel toolbar, and its caption,
    // starting at text_x, must end within the button.
    HeadlessApp app(800, 600);
    StartIn(app, language);
    const ui::Toolbar& toolbar = app.form().bars().toolbar();
    ASSERT_EQ(toolbar.area().width, 800);
    // Buttons are numbered from 1, so the loop runs from 1 through kToolButtonCount inclusive
    // before casting.
    for (int i = 1; i <= ui::kToolButtonCount; ++i) {
      const auto button = static_cast<ui::ToolButton>(i);
      const ui::Rect r = toolbar.ButtonRect(button);
      const int caption = ui::MeasuredWidth(toolbar.Caption(button), toolbar.CaptionStyle());
      SCOPED_TRACE(toolbar.Caption(button));
      EXPECT_LE(r.x + r.width, toolbar.area().width);
      EXPECT_LE(toolbar.ButtonPlacement(button).text_x + caption, r.x + r.width);
    }
  }
}

TEST(TextsFitTest, DifficultyButtonsKeepAMarginAroundTheirCaptions) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    HeadlessApp app;
    StartIn(app, language);
    ui::TWelcome* start_screen = app.form().welcome();
    ASSERT_NE(start_screen, nullptr);
    const ui::FormLook look = app.form().windows().look();
    int checked = 0;
    // The right arrow steps through the games, the difficulty buttons following.
    for (int i = 1; i < ui::kWelcomeGames; ++i) app.PressKey(platform::vk::kLeft);
    ASSERT_EQ(start_screen->current_game(), 1);
    // The comma expression presses Right after each game's checks, including after the last game.
    for (int game = 1; game <= ui::kWelcomeGames; ++game, app.PressKey(platform::vk::kRight)) {
      for (const char* name : {"EasyButton", "NormalButton", "HardButton"}) {
        const auto* button = dynamic_cast<const ui::TMizutoButton*>(start_screen->Find(name));
        ASSERT_NE(button, nullptr);
        // Hidden buttons are skipped. checked must still end above zero, so each language measures
        // at least one caption.
        if (!button->visible()) continue;
        ++checked;
        EXPECT_LE(ui::MeasureText(button->caption(), button->CaptionStyle(look)).width,
                  button->CaptionRoom())
            << button->caption() << " in game " << start_screen->current_game();
      }
    }
    EXPECT_GT(checked, 0);
  }
}

TEST(TextsFitTest, TheHelpViewersTabsStayInsideItsPage) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    HeadlessApp app;
    StartIn(app, language);
    app::TMz& form = app.form();
    std::vector<ui::Rect> tabs;
    ui::Rect page;
    // Called from the real dialog loop. On its first call with the help form up, it records the
    // tab rectangles and the page bounds, then ends the dialog with FSWEnd. Any other call returns
    // false.
    app::WindowDialogs dialogs = RealWindowDialogs(app, [&] {
      auto* help = dynamic_cast<ui::THelpForm*>(form.windows().form());
      if (help == nullptr || !tabs.empty()) return false;
      tabs = help->tabs().TabRects();
      page = help->tabs().bounds();
      form.windows().FSWEnd();
      return true;
    });
    dialogs.ShowHelp(1);
    // Seven tabs. The first must start strictly right of the page's left edge, and the last must
    // end strictly before its right edge.
    ASSERT_EQ(tabs.size(), 7u);
    EXPECT_GT(tabs.front().x, page.x);
    EXPECT_LT(tabs.back().x + tabs.back().width, page.x + page.width);
  }
}

TEST(TextsFitTest, TheTileViewersHeadingsStayInsideTheirPlaces) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    HeadlessApp app;
    StartIn(app, language);
    app::TMz& form = app.form();
    int headings = 0;
    app::WindowDialogs dialogs = RealWindowDialogs(app, [&] {
      auto* viewer = dynamic_cast<ui::TTileViewer*>(form.windows().form());
      // The headings > 0 test limits measuring to the first call on which the viewer is up, so
      // labels are counted only once.
      if (viewer == nullptr || headings > 0) return false;
      const ui::FormLook look = form.windows().look();
      for (const auto& control : viewer->controls()) {
        const auto* label = dynamic_cast<const ui::TLabel*>(control.get());
        if (label == nullptr) continue;
        ++headings;
        const ui::Rect r = label->bounds();
        const int width = ui::MeasureText(label->caption(), label->FittedStyle(look)).width;
        // The + 1 demands at least one spare pixel inside each label's width, using the style the
        // label fitted itself to.
        EXPECT_LE(width + 1, r.width) << label->caption();
        EXPECT_LE(r.x + r.width, viewer->client_width()) << label->caption();
      }
      form.windows().FSWEnd();
      return true;
    });
    dialogs.ShowTileViewer(std::make_shared<ui::TTileViewer>(form.pictures().tile_set()));
    // Seven labels are expected in every language, so a heading that went missing also fails.
    EXPECT_EQ(headings, 7);
  }
}

}  // namespace
}  // namespace mizuto::testing
