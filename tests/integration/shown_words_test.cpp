// What the player reads speaks of the desktop the game runs on: in every shipped language the
// menus, the start screen and the dialogs name the display settings, the MIDI synthesizer and
// the window, never a technology of another system.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "app/window_dialogs.h"
#include "integration/content_generated.h"
#include "support/headless_app.h"
#include "ui/control_button.h"
#include "ui/control_check_box.h"
#include "ui/control_paint.h"
#include "ui/dialog_welcome.h"
#include "ui/text.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

// Texts in the language files' code page (Windows-1252).
struct LanguageCase {
  const char* language;
  const char* display_settings;  // Configuration's first item
  const char* midi;              // the MIDI item of Configuration
  const char* display_button;    // the start screen's button
  const char* display_strip;     // what the start screen says of it
  const char* dont_maximize;     // the start-up options' window box
};

constexpr LanguageCase kLanguages[] = {
    {"English", "Display Settings", "Enable MIDI synthesizer", "Display", "Display Options",
     "Do not maximize the window"},
    {"French", "R\xe9glages de l'affichage", "Activer le synth\xe9tiseur MIDI", "Affichage",
     "Options d'affichage", "Ne pas maximiser la fen\xeatre"},
    {"German", "Anzeigeeinstellungen", "MIDI-Synthesizer aktivieren", "Anzeige", "Anzeigeoptionen",
     "Fenster nicht maximieren"},
};

constexpr const char* kForeignWords[] = {"directx",     "direct3d",        "directsound",
                                         "directmusic", "windows taskbar", "windows-taskleiste",
                                         ".dll",        "registry"};

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Every caption of the tree, its hidden items included.
void CollectCaptions(const ui::MenuItem& item, std::vector<std::string>& out) {
  out.push_back(item.caption);
  for (int i = 0; i < item.Count(); ++i) CollectCaptions(item[i], out);
}

// The texts a window's controls show: captions and list items.
void CollectControlTexts(const ui::Form& form, std::vector<std::string>& out) {
  out.push_back(form.caption());
  for (const auto& control : form.controls()) {
    for (const char* property : {"Caption", "Text", "Items", "Lines"}) {
      if (auto value = control->GetProperty(property)) out.push_back(*value);
    }
  }
}

void ExpectNoForeignWord(const std::vector<std::string>& texts, const char* where) {
  for (const std::string& text : texts) {
    const std::string lower = Lower(text);
    for (const char* word : kForeignWords) {
      EXPECT_EQ(lower.find(word), std::string::npos) << where << ": \"" << text << "\"";
    }
  }
}

TEST(ShownWordsTest, MenusStartScreenAndDialogsNameWhatTheDesktopHas) {
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.language);
    HeadlessApp app;
    ASSERT_EQ(RunGenerator(app.program_folder(), "help,languages"), 0);
    app.host().set_displays({{"Main screen", {1024, 768, 32}, {{1024, 768, 32}}}});
    app.Start();
    app::TMz& form = app.form();
    form.LoadLanguageClick(c.language);

    ui::MenuModel& menus = form.bars().menus();
    EXPECT_EQ(menus.Item("DirectXSettings1").caption, c.display_settings);
    EXPECT_EQ(menus.Item("DMEngine").caption, c.midi);
    std::vector<std::string> menu_texts;
    for (const ui::MenuItem* root : {&menus.main(), &menus.editor(), &menus.popup()}) {
      CollectCaptions(*root, menu_texts);
    }
    ExpectNoForeignWord(menu_texts, "menu");

    // The start screen's button, and the strip that names it under the pointer.
    ui::TWelcome* start_screen = form.welcome();
    ASSERT_NE(start_screen, nullptr);
    const auto* button = dynamic_cast<const ui::TMizutoButton*>(start_screen->Find("DXButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->caption(), c.display_button);
    const ui::Rect window = form.windows().rect();
    const ui::Rect r = button->bounds();
    app.MoveTo(window.x + ui::kWindowBorder + r.x + r.width / 2,
               window.y + ui::kWindowBorder + r.y + r.height / 2);
    EXPECT_EQ(start_screen->strip_text(), c.display_strip);
    std::vector<std::string> start_texts;
    CollectControlTexts(*start_screen, start_texts);
    ExpectNoForeignWord(start_texts, "start screen");

    // The display settings and the start-up options, shown in the game surface; the new words
    // fit beside their boxes.
    std::vector<std::string> dialog_texts;
    app::WindowDialogs dialogs = RealWindowDialogs(app, [&] {
      const ui::Form* shown = form.windows().form();
      if (shown == nullptr) return false;
      CollectControlTexts(*shown, dialog_texts);
      for (const auto& control : shown->controls()) {
        const auto* box = dynamic_cast<const ui::TCheckBox*>(control.get());
        if (box == nullptr) continue;
        EXPECT_LE(ui::MeasureText(box->caption(), form.windows().look().font).width,
                  ui::MarkCaptionRoom(box->bounds().width))
            << box->caption();
      }
      form.windows().FSWEnd();
      return true;
    });
    dialogs.ChooseDisplay(form.DisplayDevices());
    ui::LangFormInput input;
    input.languages = {"English", "French", "German"};
    input.checked_language = c.language;
    dialogs.ShowStartupOptions(input, [](const std::string&) {});
    ASSERT_GT(dialog_texts.size(), 10u);
    EXPECT_NE(std::find(dialog_texts.begin(), dialog_texts.end(), c.dont_maximize),
              dialog_texts.end());
    ExpectNoForeignWord(dialog_texts, "dialog");
  }
}

}  // namespace
}  // namespace mizuto::testing
