// Hall of Fame results of finished games, and the game-over line they bring.
#include "persist/hall_result.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

TEST(HallResult, ClearedClicksWallEntersAsTheBestCount) {
  HallOfFame hall;
  hall.Load("/nonexistent/Hallfame.ini", {});
  ASSERT_EQ(hall.AddEntry(1020, {3, 0}, "Ann", "d"), 1);
  // A cleared wall is handed over as 0 tiles left.
  EXPECT_EQ(hall.AddEntry(1020, {0, 0}, "Bob", "d"), 1);
  EXPECT_EQ(hall.Table(1020)[0], (THighScore{"Bob", "d", 0, 0}));
  EXPECT_EQ(hall.Table(1020)[1].Name, "Ann");
}

TEST(HallResult, GameOverLineAndFireworksNeedTrackingAndAPlace) {
  HallOfFame hall;
  hall.Load("/nonexistent/Hallfame.ini", {"A"});
  struct Case {
    bool tracking;
    HallResult result;
    bool enters;
  };
  const Case cases[] = {{true, {100, 0}, true}, {false, {100, 0}, false}, {true, {-1, 0}, false}};
  for (const Case& c : cases) {
    const HallGameOver over = GameOverHall(hall, c.tracking, 1, c.result);
    EXPECT_EQ(over.enters, c.enters);
    EXPECT_EQ(over.fireworks, c.enters ? 10 : 0);
  }
}

}  // namespace
}  // namespace mizuto::persist
