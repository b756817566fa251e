// Time sources the game reads: the millisecond tick counter and the high-resolution counter.
#pragma once

#include <cstdint>

namespace mizuto::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; wraps like a 32-bit tick counter.
  virtual uint32_t TickCount() const = 0;
  // A monotonic counter and its frequency in counts per second (the frame timing uses it).
  virtual uint64_t Counter() const = 0;
  virtual uint64_t CounterFrequency() const = 0;
};

// The real clock, from the monotonic system clock.
class SystemClock final : public Clock {
 public:
  uint32_t TickCount() const override;
  uint64_t Counter() const override;
  uint64_t CounterFrequency() const override;
};

// A clock that moves only when told to, so tests decide what time it is.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(uint32_t start_ms = 1000) : now_us_(uint64_t{start_ms} * 1000) {}
  uint32_t TickCount() const override { return static_cast<uint32_t>(now_us_ / 1000); }
  uint64_t Counter() const override { return now_us_; }
  uint64_t CounterFrequency() const override { return 1'000'000; }
  void AdvanceMs(uint32_t ms) { now_us_ += uint64_t{ms} * 1000; }
  void AdvanceUs(uint64_t us) { now_us_ += us; }

 private:
  uint64_t now_us_;
};

}  // namespace mizuto::platform
