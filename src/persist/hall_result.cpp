// End-of-game results per table kind, and the game-over window's Hall of Fame line.
#include "persist/hall_result.h"

namespace mizuto::persist {

HallResult HallResultForGame(int key, const GameFigures& f) {
  switch (KindOfTable(key)) {
    case HallKind::kCount:
      return {f.clicks_cleared ? 0 : std::int64_t{f.elapsed_seconds}, f.penalty_seconds};
    case HallKind::kPointsSplit:
      return {f.elapsed_seconds, 0};
    case HallKind::kPointsLevel:
      return {f.hashira_points / 100, 0, f.hashira_progress / 30 + 1};
    case HallKind::kPoints:
    case HallKind::kTime:
      break;
  }
  return {f.elapsed_seconds, f.penalty_seconds};
}

HallGameOver GameOverHall(const HallOfFame& hall, bool time_tracking, int key,
                          const HallResult& result) {
  HallGameOver over;
  over.enters = time_tracking && hall.Qualifies(key, result);
  over.fireworks = over.enters ? 10 : 0;
  return over;
}

}  // namespace mizuto::persist
