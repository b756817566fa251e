// What the game-over window makes of a finished game's Hall of Fame result.
#pragma once

#include <cstdint>

#include "persist/hall_of_fame.h"

namespace mizuto::persist {

// The game-over window's Hall of Fame line and the fireworks it brings.
struct HallGameOver {
  bool enters = false;  // "And you enter the Hall of Fame !" is shown
  int fireworks = 0;    // launches handed to the effects: 10 when it enters
};
HallGameOver GameOverHall(const HallOfFame& hall, bool time_tracking, int key,
                          const HallResult& result);

}  // namespace mizuto::persist
