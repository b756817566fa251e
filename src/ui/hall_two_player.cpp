// Texts and blinking of the two-player panel lines.
#include "ui/hall_two_player.h"

#include "core/clock_format.h"

namespace mizuto::ui {

TwoPlayerPanelLines MakeTwoPlayerPanelLines(const TwoPlayerPanelValues& v) {
  // Kinds 2 and 4 show thinking time and the others a score; only kinds 1 and 3 add the turn
  // countdown.
  const bool timed = v.kind == 2 || v.kind == 4;
  const bool thirty_seconds = v.kind == 1 || v.kind == 3;
  auto value = [&](int player) {
    std::string text =
        timed ? core::FormatMinSec(player == 0 ? v.thinking_seconds1 : v.thinking_seconds2)
              : std::to_string(player == 0 ? v.score1 : v.score2);
    if (thirty_seconds && player == v.current_player) {
      // The countdown is 30 minus the phase: phase 12 appends " (18)".
      text.append(" (").append(std::to_string(30 - v.phase)).append(")");
    }
    return text;
  };
  TwoPlayerPanelLines lines;
  lines.name1 = v.name1;
  lines.name2 = v.name2;
  lines.value1 = value(0);
  lines.value2 = value(1);
  // The name is hidden while the tick's milliseconds lie between 0 and 500: a tick of 2300 hides
  // it and one of 2700 shows it.
  const bool hidden = v.kind != 5 && v.tick_ms % 1000 <= 500;
  lines.show_name1 = !(hidden && v.current_player == 0);
  lines.show_name2 = !(hidden && v.current_player == 1);
  return lines;
}

}  // namespace mizuto::ui
