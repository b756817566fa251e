// TRandomWindow: the game-number dialog of "Solitaire (Specific)".
#pragma once

#include <string_view>

#include "core/random.h"
#include "ui/control_edit.h"
#include "ui/form.h"

namespace mizuto::ui {

inline constexpr int kGameNumberDigits = 9;
inline constexpr int kLargestGameNumber = 999'999'999;
inline constexpr int kLargestShortGameNumber = 9999;

// The field's integer value, 0 when it is not an integer.
int GameNumberFromText(std::string_view text);

class TRandomWindow : public Form {
 public:
  // The field opens with the current number; the seed buttons draw from random.
  TRandomWindow(int game_number, core::RandomGenerator& random);

  // The number now chosen: drawn by a seed button (kept even on Cancel), or set by OK.
  int game_number() const { return game_number_; }
  TumEdit& edit() const { return *edit_; }

 private:
  void Draw(int largest);

  core::RandomGenerator& random_;
  int game_number_;
  TumEdit* edit_ = nullptr;
};

}  // namespace mizuto::ui
