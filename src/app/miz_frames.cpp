// TMz: whether a frame is due. Frames that would repeat the one on screen are not drawn, so an
// idle game sleeps until an event, a clock tick that changes what is shown, or a request.
#include <cstdint>
#include <vector>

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
  return frames_.Needed(ShownNow(), MotionNow());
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
  s.game_texts = GameTextsDigest();
  return s;
}

std::uint64_t TMz::GameTextsDigest() const {
  std::vector<games::BoardText> texts;
  game_->Texts(texts, settings_.flags[persist::MenuFlag::kShowNext]);
  // FNV-1a over every value a text is drawn from.
  std::uint64_t digest = 14695981039346656037ull;
  const auto mix = [&digest](std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
      digest = (digest ^ ((value >> (8 * byte)) & 0xFF)) * 1099511628211ull;
    }
  };
  mix(static_cast<std::uint64_t>(game_->PointerPoints()));
  for (const games::BoardText& text : texts) {
    mix(static_cast<std::uint64_t>(text.kind));
    mix(static_cast<std::uint64_t>(text.dy));
    mix(text.colour);
    mix(static_cast<std::uint64_t>(text.number));
    mix(static_cast<std::uint64_t>(text.size));
    for (const int piece : text.pieces) mix(static_cast<std::uint64_t>(piece));
    for (const char c : text.label) mix(static_cast<unsigned char>(c));
  }
  return digest;
}

bool TMz::Moving() const {
  return MotionNow() != Motion::kStill;
}

Motion TMz::MotionNow() const {
  if (windows_->Animating()) return Motion::kOther;
  if (StartObjectsShown()) return Motion::kOther;
  if (!BoardShown()) return Motion::kStill;
  // "Show Benchmark" measures the frame rate, so it needs every frame.
  if (settings_.flags[persist::MenuFlag::kBenchmark3D] && game_mode_ != GameMode::kGameOver) {
    return Motion::kOther;
  }
  // The hint pair pulses.
  if (table().hint.first != 0) return Motion::kOther;
  if (board_view_.Moving()) return Motion::kOther;
  // A game that moves by itself (a slide) draws every frame until it rests; on a flat board
  // only its pieces change.
  if (game_->Moving()) {
    return board_view_.PieceMotionBounded(game_->grid_look()) ? Motion::kGamePieces
                                                              : Motion::kOther;
  }
  return Motion::kStill;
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
