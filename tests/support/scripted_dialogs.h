// Dialog answers given in advance by a test, and a record of what was asked.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs.h"

namespace mizuto::testing {

class ScriptedDialogs final : public app::Dialogs {
 public:
  app::MessageAnswer ShowMessage(core::MessageKind, const std::string& text,
                                 app::MessageButtons buttons) override {
    messages.push_back(text);
    if (on_message) on_message();
    if (!answers.empty()) {
      const app::MessageAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    }
    return buttons == app::MessageButtons::kOk ? app::MessageAnswer::kOk : app::MessageAnswer::kNo;
  }
  app::GameNumberAnswer AskGameNumber(int current) override {
    asked_numbers.push_back(current);
    if (on_message) on_message();
    if (game_number) return {true, *game_number};
    return {false, drawn_before_cancel.value_or(current)};
  }
  void ShowGameOver(ui::GameOverKind kind, const std::string& text, const std::string& /*value*/,
                    const std::string& hall_line) override {
    game_over_kinds.push_back(kind);
    game_over_texts.push_back(text);
    hall_lines.push_back(hall_line);
    if (on_game_over) on_game_over();
  }

  void ShowMatchOver(const ui::TwoPlayerResult& result) override {
    match_results.push_back(result);
  }
  // The real window, typed into by on_comment when set; left as it opened otherwise.
  std::string AskComment(const std::string& comment) override {
    ui::TCommenter form(comment);
    if (on_comment) on_comment(form);
    return form.comment();
  }
  std::function<void(ui::TCommenter&)> on_comment;
  // The test plays the chooser and the grid in these hooks; without one they end with Cancel.
  void ShowChooser(std::shared_ptr<ui::TChooseLayout> form) override {
    chooser = form;
    if (on_chooser) on_chooser(*form);
  }
  int ShowLayoutGrid(std::shared_ptr<ui::TExtendedChoose> form) override {
    grid = form;
    if (on_grid) on_grid(*form);
    return form->chosen();
  }
  std::shared_ptr<ui::TChooseLayout> chooser;
  std::function<void(ui::TChooseLayout&)> on_chooser;
  std::shared_ptr<ui::TExtendedChoose> grid;
  std::function<void(ui::TExtendedChoose&)> on_grid;
  // The real dialog, played by on_two_play when set; Cancel otherwise.
  ui::TwoPlayChoice ChooseTwoPlayerMatch(int kind, const std::string& host) override {
    ui::TTwoPlay form(kind, host);
    two_play_opened.push_back({kind, host});
    if (on_two_play) on_two_play(form);
    return form.Choice();
  }

  // The real dialog, played by on_dirx when set; Cancel otherwise.
  std::optional<platform::DeviceList> ChooseDisplay(const platform::DeviceList& devices) override {
    ui::TDirX form(devices);
    ++display_opened;
    if (on_dirx) on_dirx(form);
    if (!form.Accepted()) return std::nullopt;
    return form.chosen();
  }

  // Without a scripted choice the real form decides, as OK pressed at once would.
  ui::LangFormChoice ShowStartupOptions(
      const ui::LangFormInput& input,
      const std::function<void(const std::string&)>& on_language) override {
    startup_inputs.push_back(input);
    ui::TLangForm form(input, on_language);
    if (on_startup_form) on_startup_form(form);
    return form.Choice();
  }

  // The test plays the window in on_hall_form and says how it ends; OK by default.
  ui::ModalResult ShowHallOfFame(std::shared_ptr<ui::THallForm> form) override {
    ++hall_windows;
    hall_form = form;
    if (on_hall_form) return on_hall_form(*form);
    return ui::ModalResult::kOk;
  }

  // Answers from on_file_request when set (a test may show the real dialog there), else from
  // `files` in order; Cancel once they run out.
  std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                        const std::string& folder) override {
    file_requests.push_back({title, filter, folder});
    if (on_file_request) return on_file_request(file_requests.back());
    if (files.empty()) return std::nullopt;
    std::optional<std::string> answer = files.front();
    files.pop_front();
    return answer;
  }

  // The test plays each window in its hook (it may show it in the game surface); without a
  // hook the viewer ends with OK and the font chooser with Cancel, nothing chosen.
  void ShowTileViewer(std::shared_ptr<ui::TTileViewer> form) override {
    tile_viewer = form;
    if (on_tile_viewer) on_tile_viewer(*form);
  }
  bool ChooseFont(std::shared_ptr<ui::TChooseFont> form) override {
    font_form = form;
    if (on_font_form) return on_font_form(*form) == ui::ModalResult::kOk;
    return false;
  }
  // Records the tab; on_help may show the real viewer meanwhile.
  void ShowHelp(int tab) override {
    help_tabs.push_back(tab);
    if (on_help) on_help(tab);
  }

  // Called while a box is open, so a test can let time pass behind it.
  std::function<void()> on_message;
  std::deque<app::MessageAnswer> answers;
  std::optional<int> game_number;  // OK with this number; Cancel when empty
  std::optional<int> drawn_before_cancel;
  std::vector<std::string> messages;
  // A chosen path, or nothing for Cancel, per file dialog asked.
  std::deque<std::optional<std::string>> files;
  struct FileRequest {
    std::string title;
    std::string filter;
    std::string folder;
  };
  std::vector<FileRequest> file_requests;
  std::function<std::optional<std::string>(const FileRequest&)> on_file_request;
  std::vector<int> asked_numbers;
  std::vector<ui::GameOverKind> game_over_kinds;
  std::vector<std::string> game_over_texts;
  // Runs while the game-over window stands.
  std::function<void()> on_game_over;
  std::vector<std::string> hall_lines;
  std::vector<ui::LangFormInput> startup_inputs;
  // Lets a test click the start-up options dialog before OK.
  std::function<void(ui::TLangForm&)> on_startup_form;
  int hall_windows = 0;
  std::vector<ui::TwoPlayerResult> match_results;
  struct TwoPlayOpening {
    int kind = 0;
    std::string host;
  };
  std::vector<TwoPlayOpening> two_play_opened;
  std::function<void(ui::TTwoPlay&)> on_two_play;
  int display_opened = 0;
  std::function<void(ui::TDirX&)> on_dirx;
  std::vector<int> help_tabs;
  std::function<void(int)> on_help;
  // The window last asked for, so a test can show it in the game surface and click it.
  std::shared_ptr<ui::THallForm> hall_form;
  std::function<ui::ModalResult(ui::THallForm&)> on_hall_form;
  std::shared_ptr<ui::TTileViewer> tile_viewer;
  std::function<void(ui::TTileViewer&)> on_tile_viewer;
  std::shared_ptr<ui::TChooseFont> font_form;
  std::function<ui::ModalResult(ui::TChooseFont&)> on_font_form;
};

}  // namespace mizuto::testing
