// Game-over dialog: its labels, the "Thank you !" button and the label rules per result.
#include "ui/dialog_game_over.h"

#include "ui/control_bevel.h"
#include "ui/control_button.h"

namespace mizuto::ui {

namespace {

// Builds the end-of-game dialog: a bevel holding four centred labels and one OK button.
// FillGameOver then rewrites those labels for a given result. The form keeps pointers to the
// labels it owns, so FillGameOver reaches them through the accessors after construction. The Hall
// of Fame label starts hidden, and only FillGameOver makes it visible.
constexpr int kWidth = 330;

// Each label spans the dialog's width less 10 pixels on each side, so text centred in it is
// centred on the dialog.
TLabel& CentredLabel(Form& form, const char* name, int y, int height, const char* caption,
                     double points, bool bold) {
  auto& label = form.Add<TLabel>(name, Rect{10, y, kWidth - 20, height}, caption);
  label.alignment = TextAlign::kCenter;
  label.points = points;
  label.bold = bold;
  return label;
}

// The alignment is set again with each caption, so every label FillGameOver touches ends up
// centred.
void SetCentred(TLabel& label, std::string caption) {
  label.SetCaption(std::move(caption));
  label.alignment = TextAlign::kCenter;
}

}  // namespace

TGameOverForm::TGameOverForm() : Form("GameOverForm", kWidth, 190) {
  SetCaption("Game Over");
  Add<TBevel>("Bevel1", Rect{10, 10, kWidth - 20, 126}, BevelShape::kBox);
  label1_ = &CentredLabel(*this, "Label1", 18, 30, "Congratulations !", 16, true);
  label1_->colour = Rgb(255, 230, 140);
  label2_ = &CentredLabel(*this, "Label2", 52, 20, "You finished the board...", 10, false);
  enter_fame_ =
      &CentredLabel(*this, "EnterFame", 78, 20, "And you enter the Hall of Fame !", 10, true);
  enter_fame_->colour = Rgb(204, 204, 255);
  enter_fame_->SetVisible(false);
  final_time_ = &CentredLabel(*this, "FinalTime", 104, 22, "Your final time is 00:00", 11, true);
  Add<TMizutoButton>("BitBtn1", Rect{(kWidth - 130) / 2, 148, 130, 30}, "Thank you !",
                     ModalResult::kOk, ButtonGlyph::kOk);
  translatable = {"GameOverForm.Label1.Caption", "GameOverForm.Label2.Caption",
                  "GameOverForm.EnterFame.Caption", "GameOverForm.FinalTime.Caption",
                  "GameOverForm.BitBtn1.Caption"};
}

void FillGameOver(TGameOverForm& form, const GameOverResult& result, const Translator& translate) {
  // Only the final-time label depends on the kind here. A timed game also keeps the
  // "Congratulations !" heading and the second line.
  switch (result.kind) {
    case GameOverKind::kTime:
      SetCentred(form.final_time(), translate("Your final time is") + " " + result.value);
      break;
    case GameOverKind::kScore:
      SetCentred(form.final_time(), translate("Your final score is") + " " + result.value);
      break;
    case GameOverKind::kCleared:
      SetCentred(form.final_time(), translate("You reached the top ! Great !"));
      break;
  }
  // Score and cleared games replace the heading with "Game Over !" and blank the second line.
  if (result.kind != GameOverKind::kTime) {
    SetCentred(form.label1(), "   " + translate("Game Over !"));
    SetCentred(form.label2(), "");
  }
  // In a two-player game the winner line is always shown, and the pair of scores replaces the time
  // or score set above. An empty winner reads as a tie.
  if (result.two_player) {
    const TwoPlayerResult& two = *result.two_player;
    SetCentred(form.enter_fame(),
               two.winner.empty() ? translate("Same score for both players !")
                                  : translate("And the winner is...") + " " + two.winner + " !");
    SetCentred(form.final_time(), two.scores);
    form.enter_fame().SetVisible(true);
  } else {
    form.enter_fame().SetVisible(result.enters_hall_of_fame);
  }
}

}  // namespace mizuto::ui
