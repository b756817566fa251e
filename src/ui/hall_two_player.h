// The two-player lines of the side panel: names, scores or thinking times, and the blinking
// name of the player in turn.
#pragma once

#include <cstdint>
#include <string>

#include "ui/hall_panel.h"

namespace mizuto::ui {

struct TwoPlayerPanelValues {
  int kind = 1;  // TwoPlayerMode 1..6
  std::string name1, name2;
  int score1 = 0, score2 = 0;
  // Accumulated thinking time of each player, the running turn included.
  std::uint64_t thinking_seconds1 = 0, thinking_seconds2 = 0;
  int current_player = 0;  // 0 player 1, 1 player 2
  int phase = 0;           // elapsed seconds modulo 30
  std::uint64_t tick_ms = 0;
};

// Scores in kinds 1, 3, 5 and 6, thinking times as MM:SS in kinds 2 and 4; in kinds 1 and 3
// the player in turn also sees the seconds left in the turn. Except in Deathmatch (kind 5) the
// name of the player in turn is hidden during the first half of every second.
TwoPlayerPanelLines MakeTwoPlayerPanelLines(const TwoPlayerPanelValues& values);

}  // namespace mizuto::ui
