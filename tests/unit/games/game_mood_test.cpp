// The side panel's mood picture, asked of each game.
#include <gtest/gtest.h>

#include "games/registry.h"

namespace mizuto::games {
namespace {

// Solitaire compares r = moves left / tiles left with 7/144 and 3/144. 10/100 lies above and gives
// 10, 1/100 lies below and gives 11, and 4/100 between gives 9, as does a cleared board. Rivers
// gives 7 at 120 seconds, 6 at 240 and 8 at 241. Memory gives 7 at 60, 6 at 61 and 8 at 121.
TEST(GameMood, EachGameJudgesHowItGoes) {
  GameSet games;
  struct Case {
    core::GameMode game;
    Progress progress;  // moves left, tiles left, tile count, seconds
    int picture;
  };
  const Case cases[] = {
      {core::GameMode::kSolitaire, {10, 100, 144, 0}, 10},  // r = 0.1 > 7/144
      {core::GameMode::kSolitaire, {1, 100, 144, 0}, 11},   // r = 0.01 < 3/144
      {core::GameMode::kSolitaire, {4, 100, 144, 0}, 9},
      {core::GameMode::kSolitaire, {0, 0, 144, 0}, 9},
      {core::GameMode::kRivers, {0, 0, 0, 120}, 7},
      {core::GameMode::kRivers, {0, 0, 0, 240}, 6},
      {core::GameMode::kRivers, {0, 0, 0, 241}, 8},
      {core::GameMode::kMemory, {0, 0, 0, 60}, 7},
      {core::GameMode::kMemory, {0, 0, 0, 61}, 6},
      {core::GameMode::kMemory, {0, 0, 0, 121}, 8},
  };
  // A generator seeded with 1 keeps any random choice the same on every run.
  core::RandomGenerator random(1);
  for (const Case& c : cases) {
    Game* game = games.OfMode(c.game);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->MoodPicture(c.progress, random), c.picture)
        << static_cast<int>(c.game) << " " << c.progress.moves_left << " " << c.progress.seconds;
  }
}

}  // namespace
}  // namespace mizuto::games
