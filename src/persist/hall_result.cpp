// The game-over window's Hall of Fame line for a finished game's result.
#include "persist/hall_result.h"

namespace mizuto::persist {

HallGameOver GameOverHall(const HallOfFame& hall, bool time_tracking, int key,
                          const HallResult& result) {
  HallGameOver over;
  over.enters = time_tracking && hall.Qualifies(key, result);
  over.fireworks = over.enters ? 10 : 0;
  return over;
}

}  // namespace mizuto::persist
