// TMz: whether a frame is due. Frames that would repeat the one on screen are not drawn, so an
// idle game sleeps until an event, a clock tick that changes what is shown, or a request.
#include "app/miz.h"
#include "app/render_settings.h"

namespace mizuto::app {

using core::GameMode;

bool TMz::FrameDue() {
  return NeededFrame() != FrameExtent::kNone;
}

FrameExtent TMz::NeededFrame() const {
  if (!started_ || !visible_) return FrameExtent::kNone;
  if (tiles_stale_ || ViewChangePending() || windows_->FrameDue()) return FrameExtent::kWhole;
  return frames_.Needed(ShownNow(), Moving());
}

void TMz::OnVisibilityChanged(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  // The time spent hidden is no frame time: animations carry on from where they were seen.
  frames_.Rest();
  if (visible) frames_.Request();
}

bool TMz::BoardShown() const {
  return core::InGame(game_mode_) || game_mode_ == GameMode::kFocusPaused ||
         game_mode_ == GameMode::kGameOver || game_mode_ == GameMode::kEditor;
}

ShownState TMz::ShownNow() const {
  ShownState s;
  s.game_mode = static_cast<int>(game_mode_);
  s.status_bar.status = status_.displayed();
  s.status_bar.brightness = status_.Brightness();
  s.status_bar.tiles = score_tiles_;
  s.status_bar.moves = score_moves_;
  s.status_bar.time = score_time_;
  s.splash_revision = splash_.revision();
  s.window_shown = windows_->shown();
  s.panel_stale = panel_stale_;
  s.panel_revision = panel_revision_;
  s.pointer_shape = static_cast<int>(pointer_shape_);
  const core::SolitaireGame& played = table();
  s.tiles_left = played.board.tiles_left;
  s.current_tile = played.current_tile;
  s.first_selected = played.first_selected;
  s.second_selected = played.second_selected;
  s.hint_first = played.hint.first;
  s.hint_second = played.hint.second;
  const auto& cells = board_view_.designated_cells();
  s.designated = {cells[0].column, cells[0].row, cells[1].column, cells[1].row};
  return s;
}

bool TMz::Moving() const {
  if (windows_->Animating()) return true;
  if (StartObjectsShown()) return true;
  if (!BoardShown()) return false;
  // "Show Benchmark" measures the frame rate, so it needs every frame.
  if (settings_.flags[persist::MenuFlag::kBenchmark3D] && game_mode_ != GameMode::kGameOver) {
    return true;
  }
  // The hint pair pulses.
  if (table().hint.first != 0) return true;
  // A game that moves by itself (a slide) draws every frame until it rests.
  if (game_->Moving()) return true;
  return board_view_.Moving();
}

bool TMz::StartObjectsShown() const {
  // The pause screen shows them too, over the board that waits.
  const bool start_or_pause = game_mode_ == GameMode::kNoGame || game_mode_ == GameMode::kPaused;
  return start_or_pause && settings_.flags[persist::MenuFlag::kAnimatePause] &&
         !board_view_.software_device() && board_view_.start_objects_ready();
}

bool TMz::ViewChangePending() const {
  const bool own_pointer = settings_.flags[persist::MenuFlag::kTextureAsMouse];
  return (pictures_.tile_set_revision() != tile_set_revision_shown_ &&
          !pictures_.tile_set().empty()) ||
         !(RenderOptionsOf(settings_) == board_view_.render_options()) ||
         own_pointer == system_pointer_shown_;
}

}  // namespace mizuto::app
