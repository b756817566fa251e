// Two-player dialog: offline kinds start at once, online kinds host or join.
#include "ui/dialog_two_play.h"

#include "ui/control_group_box.h"
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

constexpr int kWidth = 420;
// Kinds 1 and 2 are offline; Online treats 3 to 6 as online.
constexpr int kOfflineKinds = 2;

bool Online(int kind) {
  // Any other value, 0 included, counts as offline, so EnableButtons leaves Host and Join
  // disabled.
  return kind > kOfflineKinds && kind <= 6;
}

// An offline kind needs no more answers: choosing it ends the dialog.
class OfflineKindButton final : public TRadioButton {
 public:
  using TRadioButton::TRadioButton;
  void MouseDown(const ControlPointer& pointer) override {
    TRadioButton::MouseDown(pointer);
    // Closes at the press, after the base class handles it, and only while enabled; Choice reads
    // kIgnore as an offline game.
    if (enabled()) pointer.services.CloseWith(ModalResult::kIgnore);
  }
};

}  // namespace

TTwoPlay::TTwoPlay(int kind, const std::string& host) : Form("TwoPlay", kWidth, 290), kind_(kind) {
  SetCaption("Solitaire (2-Player)");
  Add<TGroupBox>("GroupBox1", Rect{10, 8, 195, 96}, "New Offline Game");
  Add<TGroupBox>("GroupBox2", Rect{215, 8, 195, 176}, "New Online Game");
  const char* const captions[] = {"30-second turns", "Quick turns", "30-second turns",
                                  "Quick turns",     "Deathmatch",  "Pointmatch"};
  for (int tag = 1; tag <= 6; ++tag) {
    const bool online = Online(tag);
    // Offline kinds fill rows 0 to 1 on the left, online kinds rows 0 to 3 on the right; example:
    // tag 5 gives row 2 at (230, 106).
    const int row = online ? tag - 3 : tag - 1;
    const Rect place{online ? 230 : 25, 34 + row * 36, 170, 24};
    const std::string name = "RadioButton" + std::to_string(tag);
    TRadioButton& button =
        online ? Add<TRadioButton>(name, place, captions[tag - 1], /*group=*/0, tag == kind)
               : static_cast<TRadioButton&>(
                     Add<OfflineKindButton>(name, place, captions[tag - 1], /*group=*/0, false));
    button.on_click = [this, tag] {
      kind_ = tag;
      // Setting kIgnore here also ends the dialog when ChooseKind picks an offline kind.
      if (!Online(tag)) set_modal_result(ModalResult::kIgnore);
      EnableButtons();
    };
    kinds_[tag - 1] = &button;
  }
  Add<TLabel>("Label1", Rect{10, 196, 130, 20}, "Host Address");
  host_ = &Add<TumEdit>("HostEdit", Rect{140, 194, 270, 24}, host, kHostAddressLength);
  host_->on_change = [this] { EnableButtons(); };
  host_button_ = &Add<TMizutoButton>("HostBtn", Rect{10, 244, 126, 30}, "Host Game",
                                     ModalResult::kYes);
  join_button_ = &Add<TMizutoButton>("JoinBtn", Rect{147, 244, 126, 30}, "Join Game",
                                     ModalResult::kOk, ButtonGlyph::kOk);
  Add<TMizutoButton>("CancelBtn", Rect{284, 244, 126, 30}, "Cancel", ModalResult::kCancel,
                     ButtonGlyph::kCancel);
  translatable = {"TwoPlay.GroupBox1.Caption",    "TwoPlay.GroupBox2.Caption",
                  "TwoPlay.RadioButton1.Caption", "TwoPlay.RadioButton2.Caption",
                  "TwoPlay.RadioButton3.Caption", "TwoPlay.RadioButton4.Caption",
                  "TwoPlay.RadioButton5.Caption", "TwoPlay.RadioButton6.Caption",
                  "TwoPlay.Label1.Caption",       "TwoPlay.HostBtn.Caption",
                  "TwoPlay.JoinBtn.Caption",      "TwoPlay.CancelBtn.Caption"};
  EnableButtons();
}

// Kinds outside 1 to 6 are ignored; otherwise the button is checked and its click handler runs, so
// kind_, the modal result and the buttons follow as after a click.
void TTwoPlay::ChooseKind(int kind) {
  if (kind < 1 || kind > 6) return;
  kinds_[kind - 1]->SetChecked(true);
  kinds_[kind - 1]->on_click();
}

void TTwoPlay::EnableButtons() {
  const bool online = Online(kind_);
  host_button_->SetEnabled(online);
  // Join needs a host with at least one non-space character; Host needs only an online kind.
  join_button_->SetEnabled(online && host_->text().find_first_not_of(' ') != std::string::npos);
  Invalidate();
}

TwoPlayChoice TTwoPlay::Choice() const {
  TwoPlayChoice choice;
  choice.kind = kind_;
  choice.host = host_->text();
  // Any other result, such as a close, counts as Cancel; host is returned untrimmed.
  switch (modal_result()) {
    case ModalResult::kIgnore:
      choice.action = TwoPlayAction::kOffline;
      break;
    case ModalResult::kYes:
      choice.action = TwoPlayAction::kHost;
      break;
    case ModalResult::kOk:
      choice.action = TwoPlayAction::kJoin;
      break;
    default:
      choice.action = TwoPlayAction::kCancel;
      break;
  }
  return choice;
}

}  // namespace mizuto::ui
