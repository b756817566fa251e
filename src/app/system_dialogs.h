// Dialogs through the desktop's message boxes, until the game draws its own windows.
#pragma once

#include "app/dialogs.h"

namespace mizuto::app {

class SystemDialogs final : public Dialogs {
 public:
  MessageAnswer ShowMessage(core::MessageKind kind, const std::string& text,
                            MessageButtons buttons) override;
  // Without an edit field the stored number is kept.
  std::optional<int> AskGameNumber(int current) override { return current; }
  void ShowGameOver(const std::string& text, const std::string& hall_of_fame_line) override;
};

}  // namespace mizuto::app
