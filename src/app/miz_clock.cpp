// TMz: the 50 ms clock, the status values, pause, stop and the focus-loss pause.
#include "app/miz.h"
#include "core/clock_format.h"

namespace mizuto::app {

using core::GameMode;

namespace {

bool HasNoMovesState(GameMode mode) {
  return mode == GameMode::kSolitaire || mode == GameMode::kTwoPlayer || mode == GameMode::kRivers;
}

bool IsTimedMode(GameMode mode) {
  const auto m = static_cast<int>(mode);
  return m >= 1 && m <= 4;
}

}  // namespace

void TMz::Temps() {
  if (closing_ || !started_ || !ready_) return;
  windows_->CheckCursorBlink();
  status_.Tick(options().cool_status, solitaire_.no_moves_state, HasNoMovesState(game_mode_));
  ++clock_ticks_;
  if (IsTimedMode(game_mode_)) {
    solitaire_.clock.elapsed_seconds = (Now() - start_tick_) / 1000;
    if (core::TimeLimitExceeded(game_mode_, solitaire_.clock)) {
      Stop();
      return;
    }
  }
  WriteScore();
}

void TMz::WriteScore() {
  const auto m = static_cast<int>(game_mode_);
  const bool scored = (m >= 1 && m <= 6) || game_mode_ == GameMode::kKumika;
  if (!scored) {
    score_tiles_.clear();
    score_moves_.clear();
    score_time_.clear();
    return;
  }
  if (solitaire_.game_ended) return;
  if (game_mode_ == GameMode::kSolitaire || game_mode_ == GameMode::kTwoPlayer) {
    solitaire_.RefreshMoves(options().core);
  }
  std::string tiles = std::to_string(solitaire_.board.tiles_left);
  std::string moves;
  const bool counts_moves = game_mode_ == GameMode::kSolitaire ||
                            game_mode_ == GameMode::kTwoPlayer || game_mode_ == GameMode::kRivers ||
                            game_mode_ == GameMode::kClicks || game_mode_ == GameMode::kKumika;
  if (options().show_moves_left && counts_moves) {
    moves = std::to_string(solitaire_.analysis.moves_left);
  }
  std::string time;
  const bool shows_time = game_mode_ == GameMode::kSolitaire || game_mode_ == GameMode::kRivers ||
                          game_mode_ == GameMode::kMemory;
  if (options().show_elapsed_time && shows_time)
    time = core::FormatMinSec(solitaire_.clock.Total());
  if (game_mode_ == GameMode::kSolitaire) solitaire_.CheckNoMoreMoves(*this);
  score_tiles_ = std::move(tiles);
  score_moves_ = std::move(moves);
  score_time_ = std::move(time);
}

void TMz::PauseClick() {
  if (game_mode_ == GameMode::kPaused) {
    IM(paused_mode_);
    start_tick_ = Now() - paused_elapsed_ms_;
    return;
  }
  if (!core::InGame(game_mode_)) return;
  paused_mode_ = game_mode_;
  paused_elapsed_ms_ = Now() - start_tick_;
  IM(GameMode::kPaused);
}

void TMz::Stop() {
  IM(GameMode::kNoGame);
  RefreshSidePanel();
}

void TMz::FormDeactivate() {
  if (!options().pause_on_focus_loss) return;
  if (game_mode_ == GameMode::kFocusPaused || game_mode_ == GameMode::kNoGame) return;
  focus_mode_ = game_mode_;
  focus_elapsed_ms_ = Now() - start_tick_;
  IM(GameMode::kFocusPaused);
  Render();
  host_.EnableFrameTimer(false, platform::FrameTimerMode::kIdle);
}

void TMz::FormActivate() {
  if (game_mode_ != GameMode::kFocusPaused) return;
  // The frames stopped with the focus: the first one back is timed afresh.
  frames_.Rest();
  host_.EnableFrameTimer(true, FrameTimerMode());
  IM(focus_mode_);
  // Kept apart from the player's pause record, so losing the focus while paused loses no time.
  start_tick_ = Now() - focus_elapsed_ms_;
}

void TMz::CheckPause() {
  if (game_mode_ != GameMode::kFocusPaused) FormDeactivate();
}

void TMz::UnCheckPause() {
  if (game_mode_ == GameMode::kFocusPaused) FormActivate();
}

void TMz::OnFocusChanged(bool gained) {
  if (!ready_) return;
  if (gained) {
    FormActivate();
  } else {
    FormDeactivate();
  }
}

void TMz::RestartClock() {
  start_tick_ = Now();
  paused_elapsed_ms_ = 0;
}

}  // namespace mizuto::app
