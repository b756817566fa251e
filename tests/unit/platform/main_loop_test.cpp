// The message loop's timers, driven by a fake clock that the handler itself advances.
#include "platform/main_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace mizuto::platform {
namespace {

// Each idle frame moves the fake clock 10 ms, so the 50 ms clock must fire every fifth frame.
class CountingHandler : public AppHandler {
 public:
  CountingHandler(FakeClock& clock, int frames_to_run) : clock_(clock), limit_(frames_to_run) {}
  void Attach(MainLoop* loop) { loop_ = loop; }
  void OnClockTick() override { ++ticks; }
  void OnFrame() override {
    ++frames;
    frame_times.push_back(clock_.TickCount());
    clock_.AdvanceMs(10);
    if (frames == limit_) loop_->Quit(7);
  }
  bool FrameDue() override { return frame_due; }
  void OnCloseRequest() override { loop_->Quit(0); }

  int ticks = 0;
  int frames = 0;
  std::vector<uint32_t> frame_times;
  bool frame_due = true;

 private:
  FakeClock& clock_;
  int limit_;
  MainLoop* loop_ = nullptr;
};

class MainLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};

TEST_F(MainLoopTest, IdleFramesRunAndTheClockFiresEveryFiftyMilliseconds) {
  FakeClock clock;
  CountingHandler handler(clock, 100);
  MainLoop loop(clock, handler);
  handler.Attach(&loop);
  loop.EnableClock(true);
  loop.EnableFrameTimer(true, FrameTimerMode::kIdle);
  EXPECT_EQ(loop.Run(), 7);
  EXPECT_EQ(handler.frames, 100);
  // 100 frames × 10 ms = 1000 ms; the tick due at the last frame's time fires on the next pass.
  EXPECT_GE(handler.ticks, 19);
  EXPECT_LE(handler.ticks, 20);
}

TEST_F(MainLoopTest, ThreadedTimerWakesTheLoopForFrames) {
  FakeClock clock;
  CountingHandler handler(clock, 5);
  MainLoop loop(clock, handler);
  handler.Attach(&loop);
  loop.EnableFrameTimer(true, FrameTimerMode::kThreaded);
  EXPECT_EQ(loop.Run(), 7);
  EXPECT_EQ(handler.frames, 5);
  EXPECT_EQ(handler.ticks, 0);  // the clock was never enabled
}

TEST(LoopWaitTest, SleepsUntilTheNextTickUnlessAFrameIsToBeDrawn) {
  const struct {
    bool draw_now;
    bool clock_on;
    int32_t ms_until_clock;
    int expected;
  } cases[] = {
      {true, true, 30, 0},  // a frame is due: only look for events
      {true, false, 0, 0},
      {false, true, 30, 30},   // rest until the clock's next tick
      {false, true, 0, 0},     // the tick is due now
      {false, true, -200, 0},  // late after a stall
      {false, true, 5000, kLongestWaitMs},
      {false, false, 30, kLongestWaitMs},  // no clock: wake now and then for Quit()
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoopWaitMs(c.draw_now, c.clock_on, c.ms_until_clock), c.expected)
        << c.draw_now << " " << c.clock_on << " " << c.ms_until_clock;
  }
}

TEST(NextTickTest, TheClockKeepsItsRhythmAndSkipsTheBeatsTheHandlerRestsThrough) {
  const struct {
    uint32_t last_tick, now, rest_ms, expected;
  } cases[] = {
      {1000, 1010, 0, 1050},     // the next beat
      {1000, 1070, 0, 1050},     // passed unseen: due at once
      {1000, 1010, 40, 1050},    // a rest within the beat
      {1000, 1010, 41, 1100},    // on the beat after the rest, not 1051
      {1000, 1010, 1000, 2050},  // a second's rest
      {1000, 1000, 1000, 2000},
      {0xFFFFFFF0u, 5, 100, 0xFFFFFFF0u + 150},  // across the counter's wrap
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextTickAt(c.last_tick, c.now, c.rest_ms), c.expected)
        << c.last_tick << " " << c.now << " " << c.rest_ms;
  }
}

TEST_F(MainLoopTest, NoFrameIsDrawnWhileNoneIsDueInEitherTimerMode) {
  for (const FrameTimerMode mode : {FrameTimerMode::kIdle, FrameTimerMode::kThreaded}) {
    FakeClock clock;
    CountingHandler handler(clock, 1);
    handler.frame_due = false;
    MainLoop loop(clock, handler);
    handler.Attach(&loop);
    loop.EnableClock(true);
    loop.EnableFrameTimer(true, mode);
    for (int turn = 0; turn < 3; ++turn) {
      clock.AdvanceMs(50);
      ASSERT_TRUE(loop.RunOnce());
    }
    EXPECT_EQ(handler.ticks, 3);
    EXPECT_EQ(handler.frames, 0);
    // Once a frame is due it is drawn: at once when idle, at the thread's next wake-up else.
    handler.frame_due = true;
    for (int turn = 0; turn < 100 && handler.frames == 0; ++turn) loop.RunOnce();
    EXPECT_EQ(handler.frames, 1);
    loop.EnableFrameTimer(false, mode);
  }
}

// Motion is drawn no faster than the screen shows it: frames come at least the frame interval
// apart, however often the loop turns.
TEST_F(MainLoopTest, FramesComeNoCloserThanTheFrameInterval) {
  FakeClock clock;
  CountingHandler handler(clock, 1000);
  MainLoop loop(clock, handler);
  handler.Attach(&loop);
  loop.EnableFrameTimer(true, FrameTimerMode::kIdle);
  // The shortest gap between frames over 40 turns of the loop, 4 ms apart (each frame also
  // moves the clock 10 ms).
  const auto shortest_gap = [&](uint32_t interval) {
    loop.SetFrameInterval(interval);
    handler.frame_times.clear();
    for (int turn = 0; turn < 40; ++turn) {
      // Ends the wait at once (an event the loop ignores; user event numbers belong to the
      // loops' own registered events): the fake clock, not real time, decides.
      SDL_Event wake{};
      wake.type = SDL_KEYMAPCHANGED;
      SDL_PushEvent(&wake);
      loop.RunOnce();
      clock.AdvanceMs(4);
    }
    uint32_t gap = ~0u;
    for (std::size_t i = 1; i < handler.frame_times.size(); ++i) {
      gap = std::min(gap, handler.frame_times[i] - handler.frame_times[i - 1]);
    }
    return std::pair{gap, handler.frame_times.size()};
  };
  const auto [capped_gap, capped_frames] = shortest_gap(16);
  EXPECT_GE(capped_gap, 16u);
  EXPECT_GE(capped_frames, 15u);
  const auto [free_gap, free_frames] = shortest_gap(0);
  EXPECT_LT(free_gap, 16u) << "without an interval, every turn draws";
  EXPECT_EQ(free_frames, 40u);
}

TEST_F(MainLoopTest, AQuitEventEndsTheRun) {
  FakeClock clock;
  CountingHandler handler(clock, 1000);
  MainLoop loop(clock, handler);
  handler.Attach(&loop);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_EQ(loop.Run(), 0);
  EXPECT_EQ(handler.frames, 0);
}

}  // namespace
}  // namespace mizuto::platform
