// Start-up options dialog: the language table, the boxes' starting states and what OK sets.
#include "ui/dialog_lang.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/control_button.h"
#include "ui/control_group_box.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

// Builds the start-up options dialog from LangFormInput: a language list, eight option boxes and a
// "show next time" box. Choice reads them back into the settings OK should store. A language click
// goes through LanguageClicked, which records chosen_ and calls on_language at once, so the caller
// can retranslate while the dialog is still open. On the very first launch, the constructor picks
// the list entry for the desktop's language id through DefaultLanguageName and takes that same
// path. Boxes are found by name through box(), so the names in kBoxes, the constructor and Choice
// must agree.
struct LanguageEntry {
  std::uint16_t id;
  const char* name;
};

// Entries are matched by exact id, and several ids can share the one name shown in the list.
constexpr LanguageEntry kLanguages[] = {
    {0x0436, "Afrikaans"},
    {0x0403, "Catalan"},
    {0x0804, "Chinese (Simplified)"},
    {0x1004, "Chinese (Simplified)"},
    {0x0404, "Chinese (Traditional)"},
    {0x0C04, "Chinese (Traditional)"},
    {0x041A, "Croatian"},
    {0x0405, "Czech"},
    {0x0406, "Danish"},
    {0x0413, "Dutch"},
    {0x0813, "Dutch"},
    {0x040B, "Finnish"},
    {0x040C, "French"},
    {0x080C, "French"},
    {0x0C0C, "French"},
    {0x100C, "French"},
    {0x140C, "French"},
    {0x0407, "German"},
    {0x0807, "German"},
    {0x0C07, "German"},
    {0x1007, "German"},
    {0x1407, "German"},
    {0x0408, "Greek"},
    {0x040D, "Hebrew"},
    {0x040E, "Hungarian"},
    {0x0410, "Italian"},
    {0x0810, "Italian"},
    {0x0411, "Japanese"},
    {0x0412, "Korean"},
    {0x0812, "Korean"},
    {0x0427, "Lithuanian"},
    {0x0414, "Norwegian"},
    {0x0814, "Norwegian"},
    {0x0415, "Polish"},
    {0x0416, "Portuguese (Brazilian)"},
    {0x0816, "Portuguese (Portugal)"},
    {0x0418, "Romanian"},
    {0x0419, "Russian"},
    {0x081A, "Serbian"},
    {0x0C1A, "Serbian"},
    {0x041B, "Slovak"},
    {0x0424, "Slovenian"},
    {0x041D, "Swedish"},
    {0x081D, "Swedish"},
    {0x041F, "Turkish"},
    {0x0422, "Ukrainian"},
};

// Spanish is matched by a rule rather than listed: any id whose low ten bits equal 0x0A, up to
// 0x500A.
constexpr std::uint16_t kSpanishPrimary = 0x0A;
constexpr std::uint16_t kLastSpanish = 0x500A;

struct BoxInfo {
  const char* name;
  const char* caption;
};

// The option boxes, in the order they stand.
constexpr std::array<BoxInfo, 8> kBoxes{{
    {"Start3D", "Start in 3D mode"},
    {"AllowAnim", "Enable Additional 3D Animations"},
    {"EnaContemp", "Enable Contemplation mode"},
    {"BestQuality", "Best quality for 3D textures"},
    {"EnaMusic", "Enable Music"},
    {"EnaSound", "Enable Sound Effects"},
    {"AllowDSound", "Enable MIDI synthesizer / MOD player"},
    {"ViewTaskbar", "Do not maximize the window"},
}};

constexpr int kWidth = 470;
constexpr int kHeight = 318;

}  // namespace

std::string DefaultLanguageName(std::uint16_t language_id) {
  // For example, 0x0C0A & 0x3FF gives 0x0A and 0x0C0A <= 0x500A, so the result is "Spanish".
  // 0x540A passes the mask but is above the limit, and since it is not in the table it gives
  // "English".
  if ((language_id & 0x3FF) == kSpanishPrimary && language_id <= kLastSpanish) return "Spanish";
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.id == language_id) return entry.name;
  }
  return "English";
}

TLangForm::TLangForm(const LangFormInput& input,
                     std::function<void(const std::string&)> on_language)
    : Form("LangForm", kWidth, kHeight), input_(input), on_language_(std::move(on_language)) {
  SetCaption("Options");
  auto& title = Add<TLabel>("Title", Rect{10, 10, kWidth - 20, 26}, "Welcome to Mizuto Devozidu");
  title.alignment = TextAlign::kCenter;
  title.points = 14;
  title.bold = true;
  title.colour = Rgb(255, 230, 140);
  Add<TGroupBox>("LangGroup", Rect{10, 44, 170, 218}, "Language");
  languages_ = &Add<TListBox>("LangList", Rect{20, 66, 150, 186}, input.languages);
  languages_->on_mouse_up = [this] { LanguageClicked(); };
  Add<TGroupBox>("OptionsGroup", Rect{190, 44, kWidth - 200, 218}, "Options");
  // Boxes stack 24 pixels apart from y = 66, so the eighth sits at 66 + 7 * 24 = 234, inside the
  // group that ends at 262.
  int y = 66;
  for (const BoxInfo& info : kBoxes) {
    Add<TCheckBox>(info.name, Rect{202, y, kWidth - 222, 22}, info.caption);
    y += 24;
  }
  // The box starts ticked only when first_launch is 1, the value Choice stores when the box is
  // left ticked.
  Add<TCheckBox>("ShowNextTime", Rect{14, 276, 260, 24}, "Show this dialog box next time",
                 input.first_launch == 1);
  Add<TMizutoButton>("OKBtn", Rect{kWidth - 120, 274, 106, 30}, "OK", ModalResult::kOk,
                     ButtonGlyph::kOk);

  // The box is the inverse of maximize. While the game plays in a window the box is greyed, and
  // Choice then does not set maximize.
  box("ViewTaskbar").SetChecked(!input.maximize);
  box("ViewTaskbar").SetEnabled(!input.playing_in_window);
  // MOD playback starts ticked only when its library is present and the setting is on.
  box("AllowDSound").SetChecked(input.mod_library_present && input.mod_enabled);
  box("Start3D").SetChecked(input.start_3d);
  // Several settings fold into one box each. Both animation kinds, or both texture settings, must
  // be on for the box to start ticked, and contemplation counts as on above 3.
  box("AllowAnim").SetChecked(input.camera_animations && input.particle_animations);
  box("EnaContemp").SetChecked(input.contemplation > 3);
  box("EnaMusic").SetChecked(input.music);
  box("EnaSound").SetChecked(input.sound_effects);
  box("BestQuality").SetChecked(input.hires_textures && input.quality_item);

  translatable = {"LangForm.Title.Caption", "LangForm.LangGroup.Caption",
                  "LangForm.OptionsGroup.Caption", "LangForm.ShowNextTime.Caption",
                  "LangForm.OKBtn.Caption"};
  for (const BoxInfo& info : kBoxes) {
    translatable.push_back(std::string("LangForm.") + info.name + ".Caption");
  }

  const auto& items = languages_->items();
  const auto find = [&items](const std::string& name) {
    const auto it = std::find(items.begin(), items.end(), name);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
  };
  languages_->SetItemIndex(find(input.checked_language));
  // chosen_ keeps the saved language even when the list has no such entry, so OK without a click
  // returns it unchanged.
  chosen_ = input.checked_language;
  // Only the very first start follows the desktop's language: later starts keep the
  // language the player chose.
  if (input.first_launch == 0) {
    // A desktop language with no entry in the list leaves the saved choice and does not call
    // on_language.
    const int index = find(DefaultLanguageName(input.user_language_id));
    if (index >= 0) {
      languages_->SetItemIndex(index);
      LanguageClicked();
    }
  }
}

TCheckBox& TLangForm::box(std::string_view name) const {
  // The cast assumes the named control is a TCheckBox; only the kBoxes names and ShowNextTime are
  // passed here.
  return *static_cast<TCheckBox*>(Find(name));
}

void TLangForm::LanguageClicked() {
  const int index = languages_->item_index();
  // A release on no entry leaves the choice as it was and skips the callback.
  if (index < 0) return;
  chosen_ = languages_->items()[static_cast<std::size_t>(index)];
  if (on_language_) on_language_(chosen_);
}

LangFormChoice TLangForm::Choice() const {
  LangFormChoice choice;
  choice.language = chosen_;
  // Contemplation is stored as 4 or 0, and 4 passes the "above 3" test the constructor uses to
  // tick the box.
  choice.contemplation = box("EnaContemp").checked() ? 4 : 0;
  choice.music = box("EnaMusic").checked();
  choice.sound_effects = box("EnaSound").checked();
  if (box("ViewTaskbar").enabled()) choice.maximize = !box("ViewTaskbar").checked();
  // Without its library, the MOD player stays off whatever the box says. MOD music is asked for
  // only on the very first start.
  choice.mod_player = box("AllowDSound").checked() && input_.mod_library_present;
  choice.choose_mod_music = choice.mod_player && input_.first_launch == 0;
  choice.start_3d = box("Start3D").checked();
  choice.animations = box("AllowAnim").checked();
  // The sky box follows the animations box, and quality_item is always set, so the best-quality
  // box alone decides the texture setting next time.
  choice.sky_box = choice.animations;
  choice.hires_textures = box("BestQuality").checked();
  choice.quality_item = true;
  const bool show_next = box("ShowNextTime").checked();
  // A ticked box stores 1 and a cleared one stores 2. Either way first_launch leaves 0, so the
  // desktop language is followed only once.
  choice.first_launch = show_next ? 1 : 2;
  choice.show_options_at_startup = show_next;
  return choice;
}

}  // namespace mizuto::ui
