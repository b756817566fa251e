// What a finished game hands to the Hall of Fame, and what the game-over window makes of it.
#pragma once

#include <cstdint>

#include "persist/hall_of_fame.h"

namespace mizuto::persist {

// The end-of-game values of the game played.
struct GameFigures {
  std::uint32_t elapsed_seconds = 0;  // Clicks: tiles left; Slider, Kumika: the points
  std::uint32_t penalty_seconds = 0;  // Kumika: the penalty points
  std::int64_t hashira_points = 0;
  std::int32_t hashira_progress = 0;  // the progress counter; level = progress div 30 + 1
  bool clicks_cleared = false;        // a cleared Clicks wall counts 0 whatever the clock held
};

// The result for the table of `key`: time tables take the elapsed and penalty seconds, Clicks
// its count (0 when cleared) and malus, Slider its points, Hashira points div 100 and the
// level, Kumika its points and penalty.
HallResult HallResultForGame(int key, const GameFigures& figures);

// The game-over window's Hall of Fame line and the fireworks it brings.
struct HallGameOver {
  bool enters = false;  // "And you enter the Hall of Fame !" is shown
  int fireworks = 0;    // launches handed to the effects: 10 when it enters
};
HallGameOver GameOverHall(const HallOfFame& hall, bool time_tracking, int key,
                          const HallResult& result);

}  // namespace mizuto::persist
