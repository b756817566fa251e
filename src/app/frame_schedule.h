// When the main form draws: a frame is due only when it would differ from the one on screen,
// so a still board costs nothing while the player thinks.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "render/frame_clock.h"

namespace mizuto::app {

// The values of the status bar.
struct StatusBarShown {
  std::string status;
  double brightness = 0;
  std::string tiles;
  std::string moves;
  std::string time;
  bool operator==(const StatusBarShown&) const = default;
};

// What the clock and the program change on screen without an input event: the status bar,
// the splash text, the window shown, the side panel, marks on the board.
struct ShownState {
  StatusBarShown status_bar;
  int game_mode = 0;
  int splash_revision = 0;
  bool window_shown = false;
  bool panel_stale = false;
  std::uint64_t panel_revision = 0;
  int pointer_shape = 0;
  int tiles_left = 0;
  int current_tile = 0;
  int first_selected = 0;
  int second_selected = 0;
  int hint_first = 0;
  int hint_second = 0;
  std::array<int, 4> designated{};  // the grid cells the pointer designates
  std::uint64_t game_texts = 0;     // a digest of the game's texts beside its board
  bool operator==(const ShownState&) const = default;
};

// What moves on screen by itself.
enum class Motion {
  kStill,
  kGamePieces,  // only a grid game's own pieces (a fall, a slide), inside its board
  kOther,       // the camera, effects, windows, the start screen, a pulsing hint...
};

// How much of the screen the next frame has to draw.
enum class FrameExtent {
  kNone,        // it would repeat the frame on screen
  kStatusBar,   // only the status bar's values changed (the clock's second, the status fade)
  kGamePieces,  // only the game's moving pieces: everything else is as on screen
  kWhole,
};

class FrameSchedule {
 public:
  // Redraw(), an input event, a resize: the next turn of the loop draws the whole screen.
  void Request() { requested_ = true; }
  // motion: what moves on screen by itself (it still moved in the last frame).
  FrameExtent Needed(const ShownState& now, Motion motion) const;
  // At the start of a drawn frame, with what it is about to show; returns its frame factor.
  // Requests made while the frame is drawn are kept for the next one.
  float BeginFrame(ShownState shown, std::uint64_t counter, std::uint64_t counter_frequency);
  // At the end of a drawn frame: when nothing moved, the loop may rest from here, and the
  // frame that ends the rest starts its timing afresh.
  void EndFrame(bool moving);
  // Frames stop (focus-loss pause, hidden window): the next one starts its timing afresh.
  void Rest() { meter_.Restart(); }

 private:
  bool requested_ = true;
  ShownState shown_;
  render::FrameFactorMeter meter_;
};

}  // namespace mizuto::app
