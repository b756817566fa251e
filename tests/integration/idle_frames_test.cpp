// Frames headless: a still board draws nothing, every change draws, animations run by time and
// a rest does not make them leap.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

class IdleFramesTest : public ::testing::Test {
 public:
  void SetUp() override {
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
    // Without the running time only what the tests do changes the screen.
    form().settings().flags[MenuFlag::kShowTime] = false;
    form().settings().animation.speed = static_cast<int>(core::AnimationSpeed::kNormal);
    form().settings().animation.type = static_cast<int>(core::AnimationType::kClassic);
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
    Settle();
  }
  app::TMz& form() { return app_.form(); }

  // Runs the clock until nothing has changed for a second (the fly-in, the fade, the status
  // fade-in are over).
  void Settle() {
    int quiet_ticks = 0;
    for (int tick = 0; tick < 400 && quiet_ticks < 20; ++tick) {
      const uint64_t before = form().frames_drawn();
      app_.AdvanceMs(50);
      quiet_ticks = form().frames_drawn() == before ? quiet_ticks + 1 : 0;
    }
    ASSERT_EQ(quiet_ticks, 20) << "the board never came to rest";
    ASSERT_FALSE(form().FrameDue());
  }
  // The status bar's time field empties at the next tick, then nothing changes.
  void HideTimeAndSettle() {
    form().settings().flags[MenuFlag::kShowTime] = false;
    app_.AdvanceMs(50);
    Settle();
  }
  // Frames drawn while time moves on by ms.
  uint64_t FramesOver(uint32_t ms) {
    const uint64_t before = form().frames_drawn();
    app_.AdvanceMs(ms);
    return form().frames_drawn() - before;
  }
  void ClickTile(int tile) {
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y));
    app_.Click(x, y);
  }
  void BoardCentre(int* x, int* y) {
    const ui::Rect board = form().bars().rects().board;
    *x = board.x + board.width / 2;
    *y = board.y + board.height / 2;
  }

  HeadlessApp app_;
};

TEST_F(IdleFramesTest, AStillBoardDrawsNothingAndTheClockRedrawsOnlyTheStatusBar) {
  EXPECT_EQ(FramesOver(10000), 0u);

  form().settings().flags[MenuFlag::kShowTime] = true;
  app_.AdvanceMs(50);  // the time field appears
  const uint64_t status_frames = form().status_bar_frames();
  // Each shown second once, and nothing but the status bar.
  EXPECT_EQ(FramesOver(10000), 10u);
  EXPECT_EQ(form().status_bar_frames() - status_frames, 10u);
}

TEST_F(IdleFramesTest, EveryChangeMakesAFrameDueAndThenTheBoardRestsAgain) {
  const struct Case {
    const char* what;
    std::function<void(IdleFramesTest&)> change;
    bool status_bar_only;
    std::uint32_t shows_within_ms = 50;
  } cases[] = {
      {"pointer move",
       [](IdleFramesTest& t) {
         int x = 0, y = 0;
         t.BoardCentre(&x, &y);
         t.app_.MoveTo(x, y);
       },
       false},
      {"key that does nothing", [](IdleFramesTest& t) { t.app_.PressKey(platform::vk::kShift); },
       false},
      {"redraw asked by the game", [](IdleFramesTest& t) { t.form().Redraw(); }, false},
      {"status message", [](IdleFramesTest& t) { t.form().ShowStatus("Tiles are waiting."); },
       true},
      // Set behind the menu's back, it shows with the clock's next second.
      {"clock second shown",
       [](IdleFramesTest& t) { t.form().settings().flags[MenuFlag::kShowTime] = true; }, true,
       1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint64_t status_frames = form().status_bar_frames();
    c.change(*this);
    // The clock's change shows at its next tick; the others are due at once.
    if (!c.status_bar_only) {
      EXPECT_TRUE(form().FrameDue());
    }
    EXPECT_GE(FramesOver(c.shows_within_ms), 1u);
    const bool only_status = form().status_bar_frames() > status_frames;
    EXPECT_EQ(only_status, c.status_bar_only);
    HideTimeAndSettle();
    EXPECT_EQ(FramesOver(2000), 0u);
  }
}

// The clock wakes a still program only for what is due: each second of the clock shown, every
// beat while a status fades or after a frame. The values it computes stay those of every beat.
TEST_F(IdleFramesTest, TheClockRestsOnAStillBoardAndTicksForWhatIsDue) {
  HeadlessHost& host = app_.host();
  const auto ticks_over = [&](uint32_t ms) {
    const std::uint64_t before = host.ticks_fired();
    app_.AdvanceMs(ms);
    return host.ticks_fired() - before;
  };
  form().settings().flags[MenuFlag::kShowTime] = true;
  app_.AdvanceMs(1000);
  const std::uint32_t seconds = form().table().clock.elapsed_seconds;
  const std::uint64_t ticks = ticks_over(10000);
  EXPECT_GE(ticks, 10u);
  EXPECT_LE(ticks, 11u);  // of 200 beats
  EXPECT_EQ(form().table().clock.elapsed_seconds, seconds + 10);

  // A fading status steps at every beat, then the clock rests again.
  form().settings().flags[MenuFlag::kCoolStatus] = true;
  form().ShowStatus("Ten chars!");
  EXPECT_GE(ticks_over(500), 9u);
  app_.AdvanceMs(1000);
  EXPECT_LE(ticks_over(2000), 3u);

  // A frame owes the next beat its tick: the tiles counted in the status bar follow the last
  // frame of a removal within two beats, not a second later.
  ASSERT_EQ(form().score_tiles(), "4");
  ClickTile(1);
  ClickTile(2);
  while (FramesOver(50) > 0) {
  }
  app_.AdvanceMs(100);
  EXPECT_EQ(form().score_tiles(), "2");
}

TEST_F(IdleFramesTest, AStatusMessageRedrawsTheStatusBarAtEachStepOfItsFade) {
  form().settings().flags[MenuFlag::kCoolStatus] = true;
  const std::string text = "Ten chars!";
  const uint64_t status_frames = form().status_bar_frames();
  form().ShowStatus(text);
  // It brightens at each of nine ticks, then stands.
  EXPECT_EQ(FramesOver(2000), 9u);
  EXPECT_EQ(form().status_bar_frames() - status_frames, 9u);
}

TEST_F(IdleFramesTest, AnimationsDrawEveryFrameUntilTheyEnd) {
  const struct Case {
    const char* what;
    std::function<void(IdleFramesTest&)> start;
    uint32_t at_least_ms;  // still moving this long after the start
    std::function<void(IdleFramesTest&)> end;
  } cases[] = {
      // "Normal" speed: 151 frames of 1/83 s.
      {"removal of a pair",
       [](IdleFramesTest& t) {
         t.ClickTile(1);
         t.ClickTile(2);
       },
       1700, [](IdleFramesTest&) {}},
      {"window opening", [](IdleFramesTest& t) { t.form().AboutClick(); }, 350,
       [](IdleFramesTest& t) { t.form().windows().FSWEnd(); }},
      // The hint pulses for as long as it is shown.
      {"hint pair", [](IdleFramesTest& t) { t.app_.PressKey(platform::vk::kInsert); }, 5000,
       [](IdleFramesTest& t) { t.form().solitaire().hint.ClearPair(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.start(*this);
    const uint32_t steps = c.at_least_ms / 50;
    EXPECT_EQ(FramesOver(steps * 50), steps) << "one frame at every tick while it runs";
    c.end(*this);
    Settle();
    EXPECT_EQ(FramesOver(1000), 0u);
  }
}

TEST_F(IdleFramesTest, AfterALongRestTheFirstFrameCountsOneAndAnimationsKeepTheirSpeed) {
  EXPECT_EQ(FramesOver(60000), 0u);
  ClickTile(1);
  ClickTile(2);
  app_.AdvanceMs(50);
  EXPECT_FLOAT_EQ(form().last_frame_factor(), 1.0f) << "a minute of rest is no frame time";
  EXPECT_TRUE(form().solitaire().animation.active) << "the removal did not leap to its end";
  app_.AdvanceMs(50);
  EXPECT_NEAR(form().last_frame_factor(), 0.05f * 83.0f, 1e-3f);
}

TEST_F(IdleFramesTest, AGameStartedAfterTimeOnTheSplashFliesItsCameraIn) {
  form().Stop();
  Settle();
  EXPECT_EQ(FramesOver(30000), 0u) << "the splash stands still too";
  form().RandomSolitaireGame1Click();
  const render::CameraState& camera = form().board_view().scene().camera;
  ASSERT_FLOAT_EQ(camera.fly_timer, 1000.0f);
  app_.AdvanceMs(50);
  EXPECT_FLOAT_EQ(camera.fly_timer, 994.0f) << "the first frame moves by one reference frame";
  app_.AdvanceMs(50);
  EXPECT_NEAR(camera.fly_timer, 994.0f - 6.0f * 0.05f * 83.0f, 1e-3f);
  // About two seconds in all.
  app_.AdvanceMs(1800);
  EXPECT_GT(camera.fly_timer, 0.0f);
  app_.AdvanceMs(300);
  EXPECT_EQ(camera.fly_timer, 0.0f);
}

// The opening animation takes its time whatever the frame rate.
TEST_F(IdleFramesTest, AWindowOpensInTheSameTimeAtAnyFrameRate) {
  for (const uint32_t frame_ms : {4u, 20u, 50u}) {
    SCOPED_TRACE(frame_ms);
    form().AboutClick();
    ASSERT_TRUE(form().windows().Animating());
    uint32_t elapsed = 0;
    while (form().windows().Animating() && elapsed < 5000) {
      form().OnFrame();
      app_.host().fake_clock().AdvanceMs(frame_ms);
      elapsed += frame_ms;
    }
    // 255 by 7.5 per 1/83 s after a first frame of one: 0.41 s.
    EXPECT_GE(elapsed, 380u);
    EXPECT_LE(elapsed, 460u);
    form().windows().FSWEnd();
    Settle();
  }
}

TEST_F(IdleFramesTest, AHiddenWindowDrawsNothingAndShowsAtOnceWhenBack) {
  ClickTile(1);
  ClickTile(2);
  form().settings().flags[MenuFlag::kShowTime] = true;
  form().OnVisibilityChanged(false);
  EXPECT_FALSE(form().FrameDue());
  EXPECT_EQ(FramesOver(3000), 0u);
  EXPECT_TRUE(form().solitaire().animation.active) << "no frame moved the pair";
  form().OnVisibilityChanged(true);
  EXPECT_TRUE(form().FrameDue());
  app_.AdvanceMs(50);
  EXPECT_FLOAT_EQ(form().last_frame_factor(), 1.0f);
}

// With the generated archive the start screen has its four objects, which move by themselves.
class StartScreenFramesTest : public ::testing::Test {
 public:
  void SetUp() override {
    const auto& folder = app_.program_folder();
    ASSERT_EQ(RunGenerator(folder, "archive"), 0);
    std::filesystem::copy_file(MIZUTO_PDRAWEX_LIBRARY, folder / "libpdrawex.so");
    WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
    app_.Start();
    form().settings().flags[MenuFlag::kShowTime] = false;
    ASSERT_EQ(form().game_mode(), core::GameMode::kNoGame);
  }
  app::TMz& form() { return app_.form(); }
  double Phase() { return form().board_view().start_motion().phase(); }
  uint64_t FramesOver(uint32_t ms) {
    const uint64_t before = form().frames_drawn();
    app_.AdvanceMs(ms);
    return form().frames_drawn() - before;
  }
  // Runs the clock until a second passes without a frame; false if that never happens.
  bool Settles() {
    int quiet_ticks = 0;
    for (int tick = 0; tick < 400 && quiet_ticks < 20; ++tick) {
      const uint64_t before = form().frames_drawn();
      app_.AdvanceMs(50);
      quiet_ticks = form().frames_drawn() == before ? quiet_ticks + 1 : 0;
    }
    return quiet_ticks == 20;
  }

  HeadlessApp app_;
};

TEST_F(StartScreenFramesTest, AnimatePauseAndStartScreensDecidesWhetherFramesKeepComingWithNoGame) {
  for (const bool animate : {true, false, true}) {
    SCOPED_TRACE(animate ? "animated" : "still");
    form().settings().flags[MenuFlag::kAnimatePause] = animate;
    form().Redraw();
    app_.AdvanceMs(50);
    const double phase = Phase();
    if (animate) {
      // A frame at every tick, each moving the objects by 0.016 per reference frame.
      EXPECT_EQ(FramesOver(2000), 40u);
      EXPECT_NEAR(Phase() - phase, 0.016 * 83.0 * 2.0, 0.02);
      EXPECT_FALSE(Settles());
    } else {
      EXPECT_TRUE(Settles()) << "the start screen never came to rest";
      EXPECT_EQ(FramesOver(10000), 0u);
      EXPECT_FALSE(form().FrameDue());
      EXPECT_EQ(Phase(), phase);
    }
  }
}

TEST_F(StartScreenFramesTest, TheObjectsRestDuringAGameAndTurnAgainAfterIt) {
  form().LoadLayoutClick(form().layouts().Find("Four Corners"));
  ASSERT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  const double phase = Phase();
  EXPECT_TRUE(Settles()) << "the objects kept the game's board drawing";
  EXPECT_EQ(Phase(), phase);
  form().Stop();
  ASSERT_EQ(form().game_mode(), core::GameMode::kNoGame);
  EXPECT_FALSE(Settles());
  EXPECT_GT(Phase(), phase);
}

}  // namespace
}  // namespace mizuto::testing
