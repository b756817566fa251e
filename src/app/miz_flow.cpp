// TMz: game modes, new games, the Solitaire start and the end of a game.
#include <cstdio>

#include "app/layout_keys.h"
#include "app/miz.h"
#include "core/deal.h"
#include "core/layout_file.h"
#include "persist/hall_date.h"
#include "persist/hall_result.h"

namespace mizuto::app {

using core::GameMode;

namespace {

ui::GameOverKind GameOverKindOf(games::OutcomeKind kind) {
  switch (kind) {
    case games::OutcomeKind::kScore:
      return ui::GameOverKind::kScore;
    case games::OutcomeKind::kCleared:
      return ui::GameOverKind::kCleared;
    case games::OutcomeKind::kTime:
      break;
  }
  return ui::GameOverKind::kTime;
}

}  // namespace

void TMz::IM(GameMode mode) {
  const GameMode old = game_mode_;
  const auto old_value = static_cast<int>(old);
  const auto new_value = static_cast<int>(mode);
  if (core::InGame(mode)) tiles_stale_ = true;
  // A new game of another kind (not a return from a pause) forgets the highlighted rank.
  const bool old_was_playing = !(old == GameMode::kStartUp || old_value >= 11);
  if (old_was_playing && new_value >= 1 && new_value <= 9 && mode != old) hall_.ClearLastRank();
  game_mode_ = mode;
  const auto paused = [](GameMode m) {
    return m == GameMode::kPaused || m == GameMode::kFocusPaused;
  };
  if (core::InGame(mode) && !paused(mode) && !paused(old) &&
      settings_.flags[persist::MenuFlag::kAnimateCamera] && !board_view_.software_device()) {
    const auto offset = [this](int range) { return static_cast<float>(random_.Random(range)); };
    const render::CameraParams& camera = board_view_.camera_params();
    board_view_.LaunchFlyIn(
        {camera.turn + offset(20) - 10, camera.tilt + offset(20) - 10, 90 + offset(30), 0});
  } else if (!core::InGame(mode) && !paused(mode)) {
    board_view_.StopFlyIn();
  }
  SetButtonStates();
  UpdateGameType();
  if (mode == GameMode::kNoGame &&
      (core::InGame(old) || old == GameMode::kEditor || old == GameMode::kGameOver)) {
    RefreshSidePanel();
    splash_.Splashing(Translate("Select a game..."));
    status_.Clear();
  }
  if (old == GameMode::kNoGame && mode != GameMode::kNoGame) CloseStartScreen();
  // A network game ends with its mode; pauses and the end window keep the connection.
  const bool match_mode =
      mode == GameMode::kTwoPlayer || paused(mode) || mode == GameMode::kGameOver;
  if (!match_mode && old != mode) CloseNetwork();
  if (mode == GameMode::kNoGame && old != GameMode::kNoGame) OpenStartScreen();
}

void TMz::NewGame() {
  // The remembered key keeps "New" on the kind of game last played, even from the start screen.
  games::Game* game = games_.OfMode(game_mode_);
  if (game == nullptr) game = games_.OfKey(layout_key_);
  // Solitaire, and any game not built yet, deal a Solitaire board.
  if (game == nullptr || game->capabilities().plays_layouts) {
    RandomSolitaireGame1Click(GameCaller::kNone);
    return;
  }
  // A game chosen in a dialog of its own (two players) asks again.
  const char* command = games_.ListingOf(*game).start_command;
  if (Commands().count(command) > 0) {
    RunCommand(command);
    return;
  }
  StartGame(*game);
}

void TMz::StartGame(games::Game& game, const games::Variant* chosen) {
  if (core::InGame(game_mode_)) RefreshSidePanel();
  const int* stored = StoredDifficulty(game);
  const games::Variant* variant =
      chosen != nullptr ? chosen : games::VariantForDifficulty(game, stored ? *stored : 0);
  // The Solitaire layout in play is kept for the next Solitaire game.
  if (layout_key_ < kFirstGameKey) default_layout_key_ = layout_key_;
  if (variant != nullptr) layout_key_ = variant->layout_key;
  game_ = &game;
  InitVar();
  games::Services services = GameServices();
  const std::string started = game.Start({.variant = variant}, services);
  tiles_stale_ = true;
  IM(game.mode());
  board_view_.StartNewBoard();
  play_clock_.Start(Now());
  if (!started.empty()) ShowStatus(started);
  RefreshSidePanel();
  UpdateGameType();
}

void TMz::RandomSolitaireGame1Click(GameCaller caller) {
  if (core::InGame(game_mode_)) RefreshSidePanel();
  specific_game_ = false;
  BeginGame(caller);
}

void TMz::NewSpecificGame1Click() {
  if (core::InGame(game_mode_)) RefreshSidePanel();
  specific_game_ = true;
  CheckPause();
  const GameNumberAnswer answer = dialogs_->AskGameNumber(game_number_);
  UnCheckPause();
  // A number drawn by the seed buttons stays even when the dialog is cancelled.
  game_number_ = answer.number;
  if (!answer.accepted) return;
  random_.Randomize(RandomizeCounter());
  BeginGame(GameCaller::kNone);
}

void TMz::VerticalClick() {
  if (game_mode_ == GameMode::kStartUp || game_mode_ == GameMode::kNoGame) {
    settings_.flags[persist::MenuFlag::kVertical] = !settings_.flags[persist::MenuFlag::kVertical];
    return;
  }
  if (game_mode_ != GameMode::kSolitaire) return;
  const MessageAnswer answer =
      Ask(core::MessageKind::kConfirmation,
          Translate("If you want to change the game mode, you'll have to restart your game. Do "
                    "you wish to continue ?"),
          MessageButtons::kYesNo);
  if (answer != MessageAnswer::kYes) return;
  BeginGame(GameCaller::kMenu);
  settings_.flags[persist::MenuFlag::kVertical] = !settings_.flags[persist::MenuFlag::kVertical];
}

int TMz::SolitaireLayoutPosition() const {
  if (layouts_.ticked() > 0) return layouts_.ticked();
  return default_layout_key_;
}

void TMz::BeginGame(GameCaller caller) {
  // The pulsing no-moves message belongs to the old board; any other message may finish.
  const bool no_moves_message = table().no_moves_state;
  game_ = &games_.solitaire();
  InitVar();
  PrepareSolitaireLayout(caller);
  games::StartRequest request;
  request.layout = &layout_.cells;
  request.seed = core::DealSeed{game_number_, specific_game_, RandomizeCounter()};
  request.winnable = options().core.winnable_layouts;
  request.rule = core::StackRule{options().core.allow_stacked_matching, false};
  games::Services services = GameServices();
  const std::string deal_note = game_->Start(request, services);
  tiles_stale_ = true;
  if (game_mode_ != GameMode::kEditor) IM(GameMode::kSolitaire);
  board_view_.StartNewBoard();
  if (specific_game_ && game_number_ > 0) {
    ShowStatus(Translate("Specific Board started. Random Seed #") + std::to_string(game_number_));
  }
  RefreshSidePanel();
  if (!deal_note.empty()) {
    ShowStatus(deal_note);
  } else if (!status_.Fading() || no_moves_message) {
    ShowStatus(Translate("New game started."));
  }
  UpdateGameType();
  play_clock_.Start(Now());
}

void TMz::PrepareSolitaireLayout(GameCaller caller) {
  if (layout_key_ >= kFirstGameKey) layout_key_ = SolitaireLayoutPosition();
  if (options().random_layouts && caller != GameCaller::kMenu && layouts_.Count() > 0) {
    const int position = static_cast<int>(random_.Random(layouts_.Count())) + 1;
    layout_key_ = position;
    CheckLayoutEntry(position);
    RunLayoutSafely(layouts_.Path(position) + std::string(core::kRandomLayoutMarker));
  }
}

void TMz::InitVar() {
  table().ResetForNewGame();
  board_view_.SetDesignatedCells({}, {});
  table().board = core::Board{};
  paused_elapsed_ms_ = 0;
  // A spin still turning belongs to the old board: it must not reshuffle the new one.
  shuffle_pending_ = false;
}

void TMz::UpdateGameType() {
  std::string text;
  if (core::InGame(game_mode_) && game_mode_ != GameMode::kPaused) {
    if (layout_key_ >= kFirstGameKey) {
      const games::Variant* variant = games::VariantOfKey(*game_, layout_key_);
      text = variant != nullptr ? Translate(variant->caption) : std::string();
    } else {
      text = Translate("Layout") + " : " + layout_.comment;
    }
  }
  game_type_ = text.empty() ? text : "- " + text;
  ShowWindowTitle();
}

void TMz::LoadLayoutClick(int position) {
  if (position < 1 || position > layouts_.Count()) return;
  layout_key_ = position;
  default_layout_key_ = position;
  CheckLayoutEntry(position);
  RunLayoutSafely(layouts_.Path(position));
}

void TMz::RunLayoutSafely(const std::string& path) {
  try {
    core::RunLayout(path, layout_, *this);
  } catch (const core::LayoutIoError& error) {
    Ask(core::MessageKind::kError, Translate("Cannot read the layout file") + " " + path,
        MessageButtons::kOk);
  }
}

void TMz::SetLayoutKey(int key) {
  layout_key_ = key;
  CheckLayoutEntry(key);
}

void TMz::GameOver() {
  if (game_mode_ == GameMode::kNoGame) return;
  if (table().end_processed) return;
  WriteScore();
  if (!table().FinishGame(*this)) return;
  const games::Outcome outcome = game_->Result(*this);
  IM(GameMode::kGameOver);
  if (outcome.match) {
    // A match between two players enters no Hall of Fame.
    CheckPause();
    dialogs_->ShowMatchOver({outcome.match->winner, outcome.match->results});
    UnCheckPause();
    table().game_ended = false;
    IM(GameMode::kNoGame);
    paused_mode_ = GameMode::kNoGame;
    return;
  }
  const persist::HallResult hall_result{outcome.hall_result, outcome.hall_malus,
                                        outcome.hall_level};
  const persist::HallGameOver hall =
      persist::GameOverHall(hall_, options().time_tracking, layout_key_, hall_result);
  // A result that enters the Hall of Fame is celebrated while the window stands.
  board_view_.LaunchFireworks(hall.fireworks);
  CheckPause();
  dialogs_->ShowGameOver(GameOverKindOf(outcome.kind), outcome.text, outcome.value,
                         hall.enters ? Translate("And you enter the Hall of Fame !") : "");
  UnCheckPause();
  board_view_.StopFireworks();
  if (hall.enters) {
    const bool day_first = settings_.flags[persist::MenuFlag::kFrenchDateFormat];
    hall_.AddEntry(layout_key_, hall_result, player_->values().current_player1,
                   persist::TodayHallDate(day_first));
    WriteHallOfFame();
    RefreshSidePanel();
    // Launch has dealt the next game: this one must not end it.
    if (ShowHallWindow(/*after_insertion=*/true)) return;
  }
  table().game_ended = false;
  IM(GameMode::kNoGame);
  paused_mode_ = GameMode::kNoGame;
}

}  // namespace mizuto::app
