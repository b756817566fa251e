// Game-number dialog: the field, the two seed buttons, OK and Cancel.
#include "ui/dialog_random.h"

#include <charconv>
#include <string>

#include "ui/control_button.h"
#include "ui/control_group_box.h"
#include "ui/control_label.h"

namespace mizuto::ui {

// Examples: "  +42 " trims to "+42", drops the "+" and gives 42; "-5" gives -5; "12a", "+", blanks
// and an out-of-range "9999999999" give 0. Only spaces are trimmed, not tabs.
int GameNumberFromText(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return 0;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The empty check catches a lone "+", which is empty once its sign is removed.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

TRandomWindow::TRandomWindow(int game_number, core::RandomGenerator& random)
    : Form("RandomWindow", 440, 176), random_(random), game_number_(game_number) {
  SetCaption("Game Number");
  Add<TGroupBox>("GroupBox1", Rect{10, 8, 420, 118}, "Random Seed");
  auto& label = Add<TLabel>("Label1", Rect{22, 32, 396, 18},
                            "Choose a specific game number (from 1 to 999,999,999)");
  label.alignment = TextAlign::kCenter;
  edit_ = &Add<TumEdit>("Edit1", Rect{150, 56, 140, 24}, std::to_string(game_number),
                        kGameNumberDigits);
  auto& seed = Add<TMizutoButton>("RandomSeed", Rect{22, 90, 194, 26}, "New random game seed");
  // Each seed button writes the drawn number to both game_number_ and the field.
  seed.on_click = [this] { Draw(kLargestGameNumber); };
  auto& small =
      Add<TMizutoButton>("LimitedSeed", Rect{224, 90, 194, 26}, "New seed (limit to 0-9999)");
  small.on_click = [this] { Draw(kLargestShortGameNumber); };
  auto& ok =
      Add<TMizutoButton>("OKBtn", Rect{118, 138, 96, 28}, "OK", ModalResult::kOk, ButtonGlyph::kOk);
  // OK reads the field, so an edit after a draw wins, and a non-integer gives 0.
  ok.on_click = [this] { game_number_ = GameNumberFromText(edit_->text()); };
  Add<TMizutoButton>("CancelBtn", Rect{226, 138, 96, 28}, "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  translatable = {"RandomWindow.GroupBox1.Caption",  "RandomWindow.Label1.Caption",
                  "RandomWindow.RandomSeed.Caption", "RandomWindow.LimitedSeed.Caption",
                  "RandomWindow.OKBtn.Caption",      "RandomWindow.CancelBtn.Caption"};
}

void TRandomWindow::Draw(int largest) {
  // The drawn value is shifted up by one before it is stored and shown.
  game_number_ = static_cast<int>(random_.Random(static_cast<std::uint32_t>(largest))) + 1;
  edit_->SetText(std::to_string(game_number_));
}

}  // namespace mizuto::ui
