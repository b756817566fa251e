// The Hall of Fame window shown by the window manager: THallWindow's rules behind real controls
// (table combo box, the ranks, the page switch, the player-name field and the three buttons).
#pragma once

#include "ui/control_button.h"
#include "ui/control_combo_box.h"
#include "ui/control_edit.h"
#include "ui/form.h"
#include "ui/hall_window.h"

namespace mizuto::ui {

// How the window ends: the numbers the caller acts on.
inline constexpr ModalResult kHallClosedOk = ModalResult::kOk;
inline constexpr ModalResult kHallReset = ModalResult::kAbort;    // 3
inline constexpr ModalResult kHallLaunch = ModalResult::kIgnore;  // 5

class THallForm : public Form {
 public:
  THallForm(HallWindowSetup setup, HallWindowLinks links);

  THallWindow& hall() { return hall_; }
  const THallWindow& hall() const { return hall_; }
  TComboBox& tables() const { return *tables_; }
  TumEdit& name_field() const { return *name_; }
  // The ranks or the name changed outside the form (a reset, a rename): repaint.
  void Refresh();

 private:
  THallWindow hall_;
  TComboBox* tables_;
  TumEdit* name_;
  TMizutoButton* launch_ = nullptr;
};

}  // namespace mizuto::ui
