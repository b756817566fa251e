// TTwoPlay: the two-player dialog, its six match kinds, the host address and the online buttons.
#pragma once

#include <array>
#include <string>

#include "ui/control_button.h"
#include "ui/control_edit.h"
#include "ui/control_radio_button.h"
#include "ui/form.h"

namespace mizuto::ui {

inline constexpr int kHostAddressLength = 255;

enum class TwoPlayAction { kCancel, kOffline, kHost, kJoin };

struct TwoPlayChoice {
  TwoPlayAction action = TwoPlayAction::kCancel;
  int kind = 1;      // the match kind chosen, 1..6
  std::string host;  // the address typed, for Join
};

class TTwoPlay : public Form {
 public:
  // Opens with the online kind chosen when the stored kind is one, and the last host address.
  TTwoPlay(int kind, const std::string& host);

  // As a click on the kind's button: an offline kind ends the dialog.
  void ChooseKind(int kind);
  // What ended the dialog (Cancel while it runs).
  TwoPlayChoice Choice() const;
  TRadioButton& kind_button(int kind) const { return *kinds_[kind - 1]; }
  TumEdit& host_edit() const { return *host_; }
  TMizutoButton& host_button() const { return *host_button_; }
  TMizutoButton& join_button() const { return *join_button_; }

 private:
  // "Join Game" needs an online kind and an address, "Host Game" an online kind.
  void EnableButtons();

  int kind_;
  std::array<TRadioButton*, 6> kinds_{};
  TumEdit* host_ = nullptr;
  TMizutoButton* host_button_ = nullptr;
  TMizutoButton* join_button_ = nullptr;
};

}  // namespace mizuto::ui
