// The modal questions the game flow asks; the windows inside the game surface answer them,
// tests answer them from a script.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/run_layout.h"
#include "ui/dialog_choose_layout.h"
#include "ui/dialog_commenter.h"
#include "ui/dialog_dirx.h"
#include "ui/dialog_extended_choose.h"
#include "ui/dialog_font.h"
#include "ui/dialog_game_over.h"
#include "ui/dialog_lang.h"
#include "ui/dialog_tile_viewer.h"
#include "ui/dialog_two_play.h"
#include "ui/hall_form.h"

namespace mizuto::app {

// kYesNoSafe: Enter answers No, for a question whose Yes destroys a player's data.
enum class MessageButtons { kOk, kYesNo, kYesNoSafe };
enum class MessageAnswer { kOk, kYes, kNo };

// The game-number dialog's end: OK with the number typed (0 when it is not a number), or Cancel
// with the number the seed buttons drew last (the one shown when it opened if none).
struct GameNumberAnswer {
  bool accepted = false;
  int number = 0;
};

// What the game-over dialog reports when it closes.
struct GameOverOutcome {
  bool launch = false;  // the Hall of Fame window was closed with "Launch"
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The program's message box: a kind, a translated text, OK or Yes/No.
  virtual MessageAnswer ShowMessage(core::MessageKind kind, const std::string& text,
                                    MessageButtons buttons) = 0;
  virtual GameNumberAnswer AskGameNumber(int current) = 0;
  // The game-over dialog: a time, a score or a cleared wall; the final line, the value it names
  // (MM:SS or the score) and, when not empty, the translated Hall of Fame line.
  virtual void ShowGameOver(ui::GameOverKind kind, const std::string& text,
                            const std::string& value, const std::string& hall_of_fame_line) = 0;
  // The game-over dialog of a match between two players: the winner (empty for a draw) and
  // both results.
  virtual void ShowMatchOver(const ui::TwoPlayerResult& result) = 0;
  // The layout and picture chooser until one of its buttons ends it.
  virtual void ShowChooser(std::shared_ptr<ui::TChooseLayout> form) = 0;
  // The grid of layout previews; the index chosen, or -1 for Cancel.
  virtual int ShowLayoutGrid(std::shared_ptr<ui::TExtendedChoose> form) = 0;
  // The layout editor's comment: the text the field holds when the window closes.
  virtual std::string AskComment(const std::string& comment) = 0;
  // The two-player dialog, opened on the stored match kind and the last host address.
  virtual ui::TwoPlayChoice ChooseTwoPlayerMatch(int kind, const std::string& host) = 0;
  // The display settings: the devices as chosen, or nothing when cancelled or unchanged.
  virtual std::optional<platform::DeviceList> ChooseDisplay(
      const platform::DeviceList& devices) = 0;
  // The start-up options dialog; on_language runs for every language the player clicks (and
  // for the default one on the very first start). Returns what OK leaves.
  virtual ui::LangFormChoice ShowStartupOptions(
      const ui::LangFormInput& input,
      const std::function<void(const std::string&)>& on_language) = 0;
  // The Hall of Fame window until one of its buttons ends it: OK, Reset or Launch.
  virtual ui::ModalResult ShowHallOfFame(std::shared_ptr<ui::THallForm> form) = 0;
  // The file dialog: the chosen path (folder + typed name), or nothing on Cancel.
  virtual std::optional<std::string> ChooseFile(const std::string& title, const std::string& filter,
                                                const std::string& folder) = 0;
  // The tile-set viewer until OK closes it.
  virtual void ShowTileViewer(std::shared_ptr<ui::TTileViewer> form) = 0;
  // The font chooser: it applies each family chosen and puts the first one back on Cancel.
  // True when it ended with OK.
  virtual bool ChooseFont(std::shared_ptr<ui::TChooseFont> form) = 0;
  // The help viewer opened at a tab (1-based), until "Return to Mizuto" or Esc.
  virtual void ShowHelp(int tab) = 0;
};

}  // namespace mizuto::app
