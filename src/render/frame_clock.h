// Frame timing: the frame factor every animation is scaled by, the animation clock, the fps count.
#pragma once

#include <cstdint>

namespace mizuto::render {

// Frames per second the animations were tuned for: a frame factor of 1 is 1/83 s.
inline constexpr double kReferenceRate = 83.0;

// Time between two counter readings in units of 1/83 s; 1 when no time (or negative time, after
// a counter wrap) was measured, so a tick never freezes the animations.
float FrameFactor(std::int64_t counter_delta, std::int64_t counter_frequency);

// The frame factor of each drawn frame, measured from the frame before it. After a rest (no
// frame drawn because nothing moved, the window hidden, the frame timer stopped) the next frame
// starts afresh at 1, so an animation beginning then does not leap by the time spent resting.
class FrameFactorMeter {
 public:
  float Measure(std::uint64_t counter, std::uint64_t counter_frequency);
  // The next Measure() returns 1.
  void Restart() { restarted_ = true; }

 private:
  std::uint64_t last_counter_ = 0;
  bool restarted_ = true;
};

// Without a high-resolution counter the idle timer's measured rate stands in.
float FrameFactorFromRate(double frames_per_second);

// The animation clock in milliseconds: each tick moves it halfway to the time since start.
std::int64_t AdvanceAnimationClock(std::int64_t previous, std::int64_t ms_since_start);

// Frames counted over windows of at least one second.
class FpsCounter {
 public:
  // Counts one frame at now_ms; returns true when a window closed and fps() changed.
  bool Frame(std::int64_t now_ms);
  int fps() const { return fps_; }

 private:
  std::int64_t window_start_ = -1;
  int frames_ = 0;
  int fps_ = 0;
};

}  // namespace mizuto::render
