// The message loop: window events, the 50 ms game clock and the frame timer.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "platform/app_handler.h"
#include "platform/clock.h"

namespace mizuto::platform {

enum class FrameTimerMode {
  kIdle,      // a frame whenever the loop has no event waiting
  kThreaded,  // a background thread wakes the loop every 8 ms
};

// The longest the loop sleeps without an event: a safety net only, since events pushed from
// other threads (a played sound buffer, a signal, the frame thread) end the wait at once.
inline constexpr int kLongestWaitMs = 1000;

// How long the loop may sleep waiting for an event: 0 when a frame is to be drawn at once,
// else until the clock's next tick (never negative, never past kLongestWaitMs).
int LoopWaitMs(bool draw_now, bool clock_on, std::int32_t ms_until_clock);

// Any thread: wakes the loop, which calls AppHandler::OnWake on the main thread. Wakes posted
// before the loop has handled the last one are merged into it.
void PostWake();

// When the clock ticks next: on its 50 ms rhythm from the last tick, the first beat at least
// rest_ms after now (and after the last tick).
std::uint32_t NextTickAt(std::uint32_t last_tick, std::uint32_t now, std::uint32_t rest_ms);

class MainLoop {
 public:
  static constexpr uint32_t kClockIntervalMs = 50;
  static constexpr uint32_t kThreadedFrameIntervalMs = 8;

  MainLoop(const Clock& clock, AppHandler& handler);
  ~MainLoop();
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;

  void EnableClock(bool on);
  void EnableFrameTimer(bool on, FrameTimerMode mode);
  // The shortest time between two frames (0: none), so motion is drawn no faster than the
  // screen shows it.
  void SetFrameInterval(uint32_t ms) { frame_interval_ms_ = ms; }
  // Ends Run() after the current event with `exit_code`.
  void Quit(int exit_code = 0);

  // Runs until Quit(); returns the exit code.
  int Run();
  // One turn of the loop (events, the clock, an idle frame), for modal windows that keep the
  // game drawing while they wait; false once Quit() was asked.
  bool RunOnce();

 private:
  void Dispatch(const void* sdl_event);
  void StartFrameThread();
  void StopFrameThread();
  // The threaded timer ticks only while a frame is due; otherwise its thread sleeps.
  void WantThreadedFrames(bool wanted);
  void FireClockIfDue();
  // Milliseconds until the frame interval allows the next frame (0 or less: now).
  int32_t MsUntilFrameAllowed() const;
  void DrawFrame();

  const Clock& clock_;
  AppHandler& handler_;
  bool quit_ = false;
  int exit_code_ = 0;
  bool clock_on_ = false;
  uint32_t last_clock_ms_ = 0;  // the beat the rhythm counts from
  bool frames_on_ = false;
  uint32_t frame_interval_ms_ = 0;
  uint32_t last_frame_ms_ = 0;
  FrameTimerMode frame_mode_ = FrameTimerMode::kIdle;
  uint32_t frame_event_ = 0;
  std::thread frame_thread_;
  std::atomic<bool> frame_thread_stop_{false};
  std::atomic<bool> frame_pending_{false};
  std::mutex frame_wanted_mutex_;
  std::condition_variable frame_wanted_changed_;
  bool frame_wanted_ = false;  // guarded by frame_wanted_mutex_
};

}  // namespace mizuto::platform
