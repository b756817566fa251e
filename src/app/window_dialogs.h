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
  GameNumberAnswer AskGameNumber(int current) override;
  void ShowGameOver(ui::GameOverKind kind, const std::string& text, const std::string& value,
                    const std::string& hall_of_fame_line) override;
  void ShowMatchOver(const ui::TwoPlayerResult& result) override;
  ui::TwoPlayChoice ChooseTwoPlayerMatch(int kind, const std::string& host) override;
  std::optional<platform::DeviceList> ChooseDisplay(const platform::DeviceList& devices) override;
  std::string AskComment(const std::string& comment) override;
  void ShowChooser(std::shared_ptr<ui::TChooseLayout> form) override;
  int ShowLayoutGrid(std::shared_ptr<ui::TExtendedChoose> form) override;
  ui::LangFormChoice ShowStartupOptions(
      const ui::LangFormInput& input,
      const std::function<void(const std::string&)>& on_language) override;
  ui::ModalResult ShowHallOfFame(std::shared_ptr<ui::THallForm> form) override;
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override;
  void ShowTileViewer(std::shared_ptr<ui::TTileViewer> form) override;
  bool ChooseFont(std::shared_ptr<ui::TChooseFont> form) override;
  void ShowHelp(int tab) override;
  // Applied to every form as it is created, before the run-time texts are filled in.
  void set_form_translator(std::function<void(ui::Form&)> translate_form) {
    translate_form_ = std::move(translate_form);
  }
  // The folder whose Help/ holds the help pages, and the player's folder where printed pages
  // go; asked each time, as they are known only later.
  void set_folders(std::function<std::string()> program_folder,
                   std::function<std::string()> user_folder) {
    program_folder_ = std::move(program_folder);
    user_folder_ = std::move(user_folder);
  }

 private:
  ui::WindowManager& windows_;
  core::RandomGenerator& random_;
  std::function<bool()> pump_;
  ui::Translator translate_;
  std::function<void(ui::Form&)> translate_form_ = [](ui::Form&) {};
  std::function<std::string()> program_folder_ = [] { return std::string("."); };
  std::function<std::string()> user_folder_ = [] { return std::string("."); };
  int screen_width_;
};

}  // namespace mizuto::app
