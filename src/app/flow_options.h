// The settings the game flow reads, as one view over the live settings (menu check marks).
#pragma once

#include "core/game_mode.h"
#include "persist/settings_values.h"

namespace mizuto::app {

struct FlowOptions {
  core::CoreOptions core;
  bool cool_status = true;             // "Cool Status"
  bool random_layouts = false;         // "Random Layouts"
  bool pause_on_focus_loss = true;     // "Pause game when losing focus"
  bool show_moves_left = true;         // "Show Moves Left"
  bool show_elapsed_time = true;       // "Show Elapsed Time"
  bool time_tracking = true;           // "Enable time tracking for the Hall of fame"
  bool begin_game_at_startup = false;  // "Begin game directly at startup"
  bool only_possible_moves = false;    // "Only Possible Moves"
  bool hide_impossible_moves = false;  // "Hide Impossible Moves"
  bool highlight_current = false;      // "Highlight Current Tile"
};

// Removed pairs are animated only with "Enable Animations" on a hardware rasterizer.
FlowOptions FlowOptionsOf(const persist::Settings& settings, bool hardware_device = true);

}  // namespace mizuto::app
