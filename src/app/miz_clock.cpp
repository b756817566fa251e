// TMz: the 50 ms clock, the status values, pause, stop and the focus-loss pause.
#include <algorithm>

#include "app/miz.h"
#include "core/clock_format.h"

namespace mizuto::app {

using core::GameMode;

void TMz::Temps() {
  if (closing_ || !started_ || !ready_) return;
  windows_->CheckCursorBlink();
  const games::Capabilities game = PlayingCapabilities();
  status_.Tick(options().cool_status, table().no_moves_state, game.no_moves_state);
  ++clock_ticks_;
  if (game.timed) {
    core::ClockValues& clock = table().clock;
    clock.elapsed_seconds = play_clock_.Elapsed(Now()) / 1000;
    if (core::TimeLimitExceeded(clock)) {
      Stop();
      return;
    }
  }
  WriteScore();
  if (game_mode_ == game_->mode() && !table().game_ended) {
    games::Services services = GameServices();
    game_->Tick(play_clock_.Elapsed(Now()), services);
  }
  // The names, scores and turn of a match change with the clock: the panel follows, only when
  // what it shows changed.
  if (!windows_->exclusive() && settings_.flags[persist::MenuFlag::kShowHallOfFame]) {
    std::optional<ui::TwoPlayerPanelLines> lines = PlayersPanelLines();
    if (lines != players_panel_shown_) {
      players_panel_shown_ = std::move(lines);
      RefreshSidePanel();
    }
  }
  CheckGameEnd();
}

std::uint32_t TMz::ClockRestMs() {
  constexpr std::uint32_t kEveryBeat = 0;
  if (tick_owed_ || closing_ || !started_ || !ready_ || NetworkActive()) return kEveryBeat;
  if (windows_->focused_edit() != nullptr) return kEveryBeat;  // the caret blinks
  if (!status_.Resting(table().no_moves_state)) return kEveryBeat;
  // Nothing due: a tick a second all the same, a safety net for values no frame announced.
  constexpr std::uint32_t kLongestRestMs = 1000;
  const std::uint32_t since_tick = Now() - last_tick_at_;
  std::uint32_t rest = kLongestRestMs - std::min(since_tick, kLongestRestMs);
  if (game_mode_ != game_->mode() || table().game_ended) return rest;
  if (game_->NeedsEveryTick()) return kEveryBeat;
  if (PlayingCapabilities().timed && !play_clock_.held()) {
    // The clock shows the next whole second of play.
    const std::uint64_t next_second_ms = (std::uint64_t{table().clock.elapsed_seconds} + 1) * 1000;
    const std::uint64_t played_ms = play_clock_.Elapsed(Now());
    rest = played_ms >= next_second_ms ? kEveryBeat
                                       : std::min<std::uint64_t>(rest, next_second_ms - played_ms);
  }
  return rest;
}

void TMz::CheckGameEnd() {
  if (end_prompt_open_ || game_mode_ != game_->mode() || table().end_processed) return;
  const games::EndCheck end = game_->CheckEnd();
  if (end == games::EndCheck::kPlaying) return;
  end_prompt_open_ = true;
  if (end == games::EndCheck::kCleared) {
    Ask(core::MessageKind::kInformation, Translate("You reached the top ! Great !"),
        MessageButtons::kOk);
    table().game_ended = true;
    GameOver();
  } else if (Ask(core::MessageKind::kConfirmation,
                 Translate("No more moves. Do you want to give up ? (If you reply Yes and made a "
                           "good score, you'll enter the hall of fame. If you reply No, the game "
                           "will go back one move)"),
                 MessageButtons::kYesNo) == MessageAnswer::kYes) {
    table().game_ended = true;
    GameOver();
  } else {
    BackClick();
  }
  end_prompt_open_ = false;
}

void TMz::WriteScore() {
  // The editor keeps its own indicators and runs no clock.
  if (game_mode_ == GameMode::kEditor) return;
  const games::Capabilities game = PlayingCapabilities();
  if (game_mode_ != game_->mode()) {
    score_tiles_.clear();
    score_moves_.clear();
    score_time_.clear();
    return;
  }
  if (table().game_ended) return;
  game_->RefreshMoves(options().core);
  std::string tiles = game.shows_tiles ? std::to_string(table().board.tiles_left) : std::string();
  std::string moves;
  if (options().show_moves_left && game.shows_moves) {
    moves = std::to_string(table().analysis.moves_left);
  }
  std::string time;
  if (options().show_elapsed_time && game.timed) time = core::FormatMinSec(table().clock.Total());
  game_->CheckNoMoreMoves(*this);
  score_tiles_ = std::move(tiles);
  score_moves_ = std::move(moves);
  score_time_ = std::move(time);
}

void TMz::PauseClick() {
  if (game_mode_ == GameMode::kPaused) {
    IM(paused_mode_);
    play_clock_.SetElapsed(Now(), paused_elapsed_ms_);
    return;
  }
  if (!core::InGame(game_mode_)) return;
  paused_mode_ = game_mode_;
  paused_elapsed_ms_ = play_clock_.Elapsed(Now());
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
  focus_elapsed_ms_ = play_clock_.Elapsed(Now());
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
  play_clock_.SetElapsed(Now(), focus_elapsed_ms_);
}

// A window or question that stops play stops the clock, whatever the focus-loss option says.
void TMz::CheckPause() {
  play_clock_.Hold(Now());
  if (game_mode_ != GameMode::kFocusPaused) FormDeactivate();
}

void TMz::UnCheckPause() {
  if (game_mode_ == GameMode::kFocusPaused) FormActivate();
  play_clock_.Release(Now());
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
  play_clock_.Start(Now());
  paused_elapsed_ms_ = 0;
}

}  // namespace mizuto::app
