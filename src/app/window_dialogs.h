// The game's questions shown as windows inside the game surface, each run as a modal loop
// that keeps drawing frames.
#pragma once

#include <functional>

#include "app/dialogs.h"
#include "core/random.h"
#include "ui/bar_text.h"
#include "ui/window_manager.h"

namespace mizuto::app {

class WindowDialogs final : public Dialogs {
 public:
  // pump: one turn of the program's loop (events, clock, a frame); false when it must stop.
  WindowDialogs(ui::WindowManager& windows, core::RandomGenerator& random,
                std::function<bool()> pump, ui::Translator translate, int screen_width);

  MessageAnswer ShowMessage(core::MessageKind kind, const std::string& text,
                            MessageButtons buttons) override;
  std::optional<int> AskGameNumber(int current) override;
  void ShowGameOver(const std::string& text, const std::string& final_time,
                    const std::string& hall_of_fame_line) override;
  void set_screen_width(int width) { screen_width_ = width; }

 private:
  ui::WindowManager& windows_;
  core::RandomGenerator& random_;
  std::function<bool()> pump_;
  ui::Translator translate_;
  int screen_width_;
};

}  // namespace mizuto::app
