// Frame factor and the animations it drives: fade-in, shuffle spin, removal paths.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "render/board_animation.h"
#include "render/board_projection.h"
#include "render/board_scene.h"
#include "render/frame_clock.h"
#include "unit/render/board_fixtures.h"

namespace mizuto::render {
namespace {

// FrameFactor takes elapsed ticks and ticks per second and counts 1/83 s frames. 1000 ticks at
// 83000 per second is one frame, and 500 ticks at 1000 per second is half a second, 41.5 frames.
TEST(FrameClockTest, FrameFactorCountsEightyThirdsOfASecond) {
  EXPECT_FLOAT_EQ(FrameFactor(1000, 83000), 1.0f);
  EXPECT_FLOAT_EQ(FrameFactor(500, 1000), 41.5f);
  // A tick that measured no time (or a counter that went backwards) still moves by one frame.
  EXPECT_FLOAT_EQ(FrameFactor(0, 1000000), 1.0f);
  EXPECT_FLOAT_EQ(FrameFactor(-20, 1000000), 1.0f);
  // A tick rate of zero also gives one frame.
  EXPECT_FLOAT_EQ(FrameFactor(20, 0), 1.0f);
  // 83 / 166 fps gives 0.5. A rate of 0.5, which would give 166, yields one frame.
  EXPECT_FLOAT_EQ(FrameFactorFromRate(166.0), 0.5f);
  EXPECT_FLOAT_EQ(FrameFactorFromRate(0.5), 1.0f);
}

TEST(FrameClockTest, AnimationClockMovesHalfwayAndFpsCountsWholeWindows) {
  // Each step moves the clock half the gap toward now, rounded down: (101 - 0) / 2 = 50, then 50 +
  // (150 - 50) / 2 = 100.
  EXPECT_EQ(AdvanceAnimationClock(0, 101), 50);
  EXPECT_EQ(AdvanceAnimationClock(50, 150), 100);
  // Frames at 0 to 990 ms stay inside the first second, so none closes a window. The frame at 1250
  // ms closes it with 101 frames over 1.25 s, 80.8, reported as 81.
  FpsCounter fps;
  for (int ms = 0; ms < 1000; ms += 10) EXPECT_FALSE(fps.Frame(ms));
  EXPECT_TRUE(fps.Frame(1250));
  EXPECT_EQ(fps.fps(), 81);  // 101 frames in 1.25 s
}

TEST(FrameClockTest, TheFirstFrameAndTheFirstAfterARestCountAsOne) {
  FrameFactorMeter meter;
  constexpr std::uint64_t kUs = 1'000'000;
  // The first measure has no earlier time and counts as one frame. The next, 500000 us later at a
  // million ticks per second, is 41.5 frames.
  EXPECT_FLOAT_EQ(meter.Measure(5'000'000, kUs), 1.0f);
  EXPECT_FLOAT_EQ(meter.Measure(5'500'000, kUs), 41.5f);  // half a second later
  // After Restart the next measure is one frame whatever gap passed. The one 10 ms later is 0.01 ×
  // 83 = 0.83 frames.
  meter.Restart();
  EXPECT_FLOAT_EQ(meter.Measure(65'500'000, kUs), 1.0f) << "a minute of rest is no frame time";
  EXPECT_NEAR(meter.Measure(65'510'000, kUs), 0.83f, 1e-4f);
}

// What a frame move reports: the board keeps moving while a fade, a spin, a removal or the
// camera runs, and stands still one frame after they end.
TEST(BoardSceneTest, MovingLastsWhileSomethingRunsAndEndsWhenItEnds) {
  const core::Board board = testing::DealtPagoda();
  // Rebuilds a scene, moves it twice so it settles, starts one animation and counts frame moves
  // until Moving turns false. The cap of 2000 stops a run that never ends.
  const auto frames_while_moving = [&board](const std::function<void(BoardScene&)>& start,
                                            SceneFrame frame, core::RemovalAnimation* removal) {
    BoardScene scene;
    scene.RebuildTiles(board);
    scene.FrameMove(frame, board, nullptr);
    scene.FrameMove(frame, board, nullptr);
    EXPECT_FALSE(scene.Moving()) << "a still board";
    start(scene);
    int frames = 0;
    do {
      scene.FrameMove(frame, board, removal);
      ++frames;
    } while (scene.Moving() && frames < 2000);
    return frames;
  };
  SceneFrame still;
  still.game_running = true;
  // With nothing started, the first frame move already reports a still board.
  EXPECT_EQ(frames_while_moving([](BoardScene&) {}, still, nullptr), 1);
  // The spin's 99 frames (2 to 200 by 2), and the one that shows it at rest.
  EXPECT_EQ(frames_while_moving([](BoardScene& s) { s.spin.Start(); }, still, nullptr), 100);
  // The fade takes about 400 frames (see the fade test), plus the one at rest.
  EXPECT_NEAR(frames_while_moving([](BoardScene& s) { s.fade.Start(); }, still, nullptr), 401, 1);
  // The fly-in's 167 frames (1000 down by 6) and the ones that land on the stored view.
  const int fly_frames = frames_while_moving(
      [](BoardScene& s) { LaunchCamera(s.camera, {60, 10, 100, 0}, {}); }, still, nullptr);
  EXPECT_GE(fly_frames, 168);
  EXPECT_LE(fly_frames, 170);

  // The seeded generator makes the removal repeat. A normal classic removal runs 150 frames, and
  // the 151st shows the board still with the animation ended.
  core::RandomGenerator rng(3);
  core::RemovalAnimation removal;
  removal.Start(1, {2, 2, 1}, 2, {6, 2, 1}, core::AnimationSpeed::kNormal,
                core::AnimationType::kClassic, rng);
  EXPECT_EQ(frames_while_moving([](BoardScene&) {}, still, &removal), 151);
  EXPECT_FALSE(removal.active);
  // With the game paused or over the removal does not advance, so a single frame move reports the
  // board still.
  SceneFrame paused = still;
  paused.paused_or_over = true;
  removal.Start(1, {2, 2, 1}, 2, {6, 2, 1}, core::AnimationSpeed::kNormal,
                core::AnimationType::kClassic, rng);
  EXPECT_EQ(frames_while_moving([](BoardScene&) {}, paused, &removal), 1)
      << "the pair waits while the game is paused";
}

// Steps the fade one frame at a time until it ends; 10000 is only a guard against a fade that
// never finishes.
int FramesUntilFaded(bool no_effects) {
  BoardFade fade;
  fade.Start();
  int frames = 0;
  while (fade.Fading() && frames < 10000) {
    fade.Advance(1.0f, no_effects, false);
    ++frames;
  }
  return frames;
}

// At one frame per step, 133 steps (1.6 s at 83 frames a second) still show nothing. One more step
// of 2 frames passes the delay and the alpha rises.
TEST(BoardFadeTest, NothingShowsForOnePointSixSecondsThenFadesOverThreePointTwo) {
  BoardFade fade;
  fade.Start();
  EXPECT_TRUE(fade.Fading());
  EXPECT_EQ(fade.Alpha(), 0.0f);
  for (int i = 0; i < 133; ++i) fade.Advance(1.0f, false, false);
  EXPECT_EQ(fade.Alpha(), 0.0f);
  fade.Advance(2.0f, false, false);
  EXPECT_GT(fade.Alpha(), 0.0f);
  // 1.5 / 0.00375 frames = 4.8 s; rounding of the sums may add the last frame.
  EXPECT_NEAR(FramesUntilFaded(false), 400, 1);
  // Setting the second argument of Advance halves the whole fade to about 200 frames.
  EXPECT_NEAR(FramesUntilFaded(true), 200, 1);
  // Setting the third argument ends the fade in one step at full alpha.
  fade.Advance(1.0f, false, true);
  EXPECT_FALSE(fade.Fading()) << "a software device shows the board at once";
  EXPECT_EQ(fade.Alpha(), 1.0f);
}

TEST(ShuffleSpinTest, ReshufflesOnceAtHalfTurnAndEndsAtAFullTurn) {
  // At factors of 1, 3.3 and 60, the spin must reshuffle exactly once and then finish, even when a
  // single large step covers much of the spin.
  for (float f : {1.0f, 3.3f, 60.0f}) {
    SCOPED_TRACE(f);
    ShuffleSpin spin;
    spin.Start();
    int reshuffles = 0, frames = 0;
    bool finished = false;
    while (!finished && frames < 1000) {
      const ShuffleSpin::Step step = spin.Advance(f);
      reshuffles += step.reshuffle ? 1 : 0;
      finished = step.finished;
      ++frames;
    }
    EXPECT_EQ(reshuffles, 1);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(spin.Running());
  }
  ShuffleSpin spin;
  spin.Start();
  // After 49 steps the count stands at 100 of 200, half a turn. The angle there is 100 / 31.5 and
  // the model scale has shrunk to zero.
  for (int i = 0; i < 49; ++i) spin.Advance(1.0f);
  EXPECT_NEAR(spin.Angle(), 100.0f / 31.5f, 1e-4f);
  EXPECT_NEAR(spin.ModelScale(), 0.0f, 1e-6f);
}

// Starts a removal of tiles 1 and 2 at a and b from a seeded generator, so any random targets are
// the same on every run.
core::RemovalAnimation Removal(core::AnimationType type, core::AnimationSpeed speed,
                               core::Position a, core::Position b, std::uint32_t seed = 5) {
  core::RandomGenerator rng(seed);
  core::RemovalAnimation anim;
  anim.Start(1, a, 2, b, speed, type, rng);
  return anim;
}

// Works on its own copy and advances one frame per step until the removal ends; 1000 is a guard.
int FramesToEnd(core::RemovalAnimation anim) {
  int frames = 0;
  while (anim.active && frames < 1000) {
    AdvanceRemoval(anim, 1.0f);
    ++frames;
  }
  return frames;
}

// A slow nucleus lasts 200 frames and a lightspeed classic 50. A ghost lasts only 30 even at slow
// speed.
TEST(RemovalAnimationTest, LengthsFollowSpeedAndGhostIsShort) {
  const auto a = core::MakePosition(10, 10, 1), b = core::MakePosition(20, 10, 1);
  EXPECT_EQ(FramesToEnd(Removal(core::AnimationType::kNucleus, core::AnimationSpeed::kSlow, a, b)),
            200);
  EXPECT_EQ(
      FramesToEnd(Removal(core::AnimationType::kClassic, core::AnimationSpeed::kLightspeed, a, b)),
      50);
  EXPECT_EQ(FramesToEnd(Removal(core::AnimationType::kGhost, core::AnimationSpeed::kSlow, a, b)),
            30);
}

TEST(RemovalAnimationTest, GhostVanishesInPlaceWithoutTurning) {
  const core::Board board;
  const SceneFactors f{0.1f, 0.17f, 1.25f};
  core::RemovalAnimation anim =
      Removal(core::AnimationType::kGhost, core::AnimationSpeed::kNormal,
              core::MakePosition(10, 10, 2), core::MakePosition(20, 4, 1));
  // The expected values use 21 after these 20 frames, over a span of 31. So the alpha is (31 - 21)
  // / 31, and the half width uses 31 - 21 / 4 times 0.0167.
  for (int i = 0; i < 20; ++i) AdvanceRemoval(anim, 1.0f);
  const RemovalPose pose =
      RemovalTilePose(anim, 0, core::AnimationType::kGhost, false, board.grid, f, false);
  EXPECT_EQ(pose.centre, BoardToScene(10, 10, 2, f));
  EXPECT_EQ(pose.roll, 0.0f);
  EXPECT_NEAR(pose.alpha, (31.0f - 21.0f) / 31.0f, 1e-5f);
  EXPECT_NEAR(pose.half.x, 0.0167f * (31.0f - 21.0f / 4), 1e-5f);
}

TEST(RemovalAnimationTest, UnionSendsBothTilesToOnePointAndFuzzyDrawsTwo) {
  const core::Board board;
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  const auto a = core::MakePosition(4, 4, 1), b = core::MakePosition(30, 16, 1);
  core::RemovalAnimation together =
      Removal(core::AnimationType::kUnion, core::AnimationSpeed::kFast, a, b);
  // Union gives both tiles one target. At the path's end both centres coincide, and the roll is
  // progress / 15.
  EXPECT_EQ(together.targets[0], together.targets[1]);
  together.progress = static_cast<float>(together.length_frames);  // the end of the path
  const RemovalPose p0 =
      RemovalTilePose(together, 0, core::AnimationType::kUnion, false, board.grid, f, false);
  const RemovalPose p1 =
      RemovalTilePose(together, 1, core::AnimationType::kUnion, false, board.grid, f, false);
  EXPECT_NEAR(p0.centre.x, p1.centre.x, 1e-4f);
  EXPECT_NEAR(p0.centre.y, p1.centre.y, 1e-4f);
  EXPECT_NEAR(p0.roll, together.progress / 15.0f, 1e-5f);

  // Fuzzy chooses its targets at random, so seeds 1 to 19 are tried until one gives two different
  // targets.
  bool differed = false;
  for (std::uint32_t seed = 1; seed < 20 && !differed; ++seed) {
    const auto fuzzy =
        Removal(core::AnimationType::kFuzzy, core::AnimationSpeed::kFast, a, b, seed);
    differed = !(fuzzy.targets[0] == fuzzy.targets[1]);
  }
  EXPECT_TRUE(differed);
}

TEST(RemovalAnimationTest, NucleusSplitsThePairAlongItsAxis) {
  const core::Board board;
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  core::RemovalAnimation anim =
      Removal(core::AnimationType::kNucleus, core::AnimationSpeed::kNormal,
              core::MakePosition(10, 6, 1), core::MakePosition(24, 14, 1));
  // Halfway along, each tile sits at half its rest position shifted by 5. With the flag false,
  // tile 0 moves -5 in x; with it true, tile 1 moves +5 in y.
  anim.progress = anim.length_frames / 2.0f;
  const glm::vec3 rest = BoardToScene(10, 6, 1, f);
  const RemovalPose across =
      RemovalTilePose(anim, 0, core::AnimationType::kNucleus, false, board.grid, f, false);
  EXPECT_NEAR(across.centre.x, 0.5f * rest.x - 5.0f, 1e-4f);
  EXPECT_NEAR(across.centre.y, 0.5f * rest.y, 1e-4f);
  const RemovalPose up =
      RemovalTilePose(anim, 1, core::AnimationType::kNucleus, true, board.grid, f, false);
  const glm::vec3 rest1 = BoardToScene(24, 14, 1, f);
  EXPECT_NEAR(up.centre.y, 0.5f * rest1.y + 5.0f, 1e-4f);
  EXPECT_NEAR(up.centre.x, 0.5f * rest1.x, 1e-4f);
}

// A quarter of the way in, the tile has moved 2 in x toward its free side. With both sides open, x
// = 20 goes right and x = 10 goes left. A tile blocked on both sides does not move in x.
TEST(RemovalAnimationTest, ClassicSlidesOutOfTheFreeSide) {
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  struct Case {
    const char* name;
    std::initializer_list<testing::Placed> neighbours;
    int x;
    float direction;
  };
  const Case cases[] = {
      {"blocked on the left", {{3, 18, 10, 1}}, 20, +1.0f},
      {"blocked on the right", {{3, 22, 10, 1}}, 20, -1.0f},
      {"open both sides, right half", {}, 20, +1.0f},
      {"open both sides, left half", {}, 10, -1.0f},
      {"blocked both sides", {{3, 18, 10, 1}, {4, 22, 10, 1}}, 20, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const core::Board board = testing::BoardOf(c.neighbours);
    core::RemovalAnimation anim =
        Removal(core::AnimationType::kClassic, core::AnimationSpeed::kNormal,
                core::MakePosition(c.x, 10, 1), core::MakePosition(30, 2, 1));
    anim.progress = anim.length_frames / 4.0f;
    const RemovalPose pose =
        RemovalTilePose(anim, 0, core::AnimationType::kClassic, false, board.grid, f, false);
    EXPECT_NEAR(pose.centre.x - BoardToScene(c.x, 10, 1, f).x, c.direction * 2.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace mizuto::render
