// End-of-game values turned into Hall of Fame results, and the game-over line they bring.
#include "persist/hall_result.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

TEST(HallResult, EachGameHandsOverItsFigures) {
  struct Case {
    int key;
    GameFigures figures;
    HallResult result;
  };
  const Case cases[] = {
      {4, {125, 80}, {125, 80}},
      {1011, {300, 0}, {300, 0}},
      {1020, {17, 2}, {17, 2}},
      {1021, {216, 0, 0, 0, true}, {0, 0}},  // a cleared wall enters as 0
      {1031, {23456, 0}, {23456, 0}},
      {1040, {0, 0, 25099, 95}, {250, 0, 4}},
      {1050, {480, 30}, {480, 30}},
  };
  for (const Case& c : cases) {
    const HallResult r = HallResultForGame(c.key, c.figures);
    EXPECT_EQ(r.result, c.result.result) << c.key;
    EXPECT_EQ(r.malus, c.result.malus) << c.key;
    EXPECT_EQ(r.level, c.result.level) << c.key;
  }
}

TEST(HallResult, ClearedClicksWallEntersAsTheBestCount) {
  HallOfFame hall;
  hall.Load("/nonexistent/Hallfame.ini", {});
  ASSERT_EQ(hall.AddEntry(1020, {3, 0}, "Ann", "d"), 1);
  const HallResult cleared = HallResultForGame(1020, {216, 0, 0, 0, true});
  EXPECT_EQ(hall.AddEntry(1020, cleared, "Bob", "d"), 1);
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
