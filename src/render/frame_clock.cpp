// Frame factor, animation clock and frame counting.
#include "render/frame_clock.h"

#include <cmath>

namespace mizuto::render {

// Example: a delta of 12,048 at a frequency of 1,000,000 gives 83 × 12,048 / 1,000,000 ≈ 1.0, one
// reference frame.
float FrameFactor(std::int64_t counter_delta, std::int64_t counter_frequency) {
  if (counter_delta <= 0 || counter_frequency <= 0) return 1.0f;
  return static_cast<float>(kReferenceRate * static_cast<double>(counter_delta) /
                            static_cast<double>(counter_frequency));
}

// The unsigned difference is cast to signed, so a counter that went backwards gives a negative
// delta, and FrameFactor turns that into 1.
float FrameFactorMeter::Measure(std::uint64_t counter, std::uint64_t counter_frequency) {
  const bool fresh = restarted_;
  const std::uint64_t previous = last_counter_;
  // The reading is stored even on a fresh frame, so the next call measures from it.
  last_counter_ = counter;
  restarted_ = false;
  if (fresh) return 1.0f;
  return FrameFactor(static_cast<std::int64_t>(counter - previous),
                     static_cast<std::int64_t>(counter_frequency));
}

float FrameFactorFromRate(double frames_per_second) {
  // Written as a negated >= so that NaN also falls back to 1. Example: 41.5 fps gives 83 / 41.5 =
  // 2.0.
  if (!(frames_per_second >= 1.0)) return 1.0f;
  return static_cast<float>(kReferenceRate / frames_per_second);
}

std::int64_t AdvanceAnimationClock(std::int64_t previous, std::int64_t ms_since_start) {
  // Example: previous 100 and 300 ms since start give 200; the next tick at 300 gives 250.
  return (ms_since_start + previous) / 2;  // C++ division halves toward zero
}

// The first call opens the window. The frame that closes a window is counted in it. Example: 61
// frames over 1016 ms gives lround(60.04) = 60.
bool FpsCounter::Frame(std::int64_t now_ms) {
  if (window_start_ < 0) window_start_ = now_ms;
  ++frames_;
  const std::int64_t length = now_ms - window_start_;
  if (length < 1000) return false;
  fps_ = static_cast<int>(std::lround(frames_ * 1000.0 / static_cast<double>(length)));
  frames_ = 0;
  window_start_ = now_ms;
  return true;
}

}  // namespace mizuto::render
