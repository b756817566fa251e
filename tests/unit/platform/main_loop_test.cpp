// The message loop's timers, driven by a fake clock that the handler itself advances.
#include "platform/main_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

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
    clock_.AdvanceMs(10);
    if (frames == limit_) loop_->Quit(7);
  }
  void OnCloseRequest() override { loop_->Quit(0); }

  int ticks = 0;
  int frames = 0;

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
