// The monotonic system clock behind the tick counter and the high-resolution counter.
#include "platform/clock.h"

#include <chrono>

namespace mizuto::platform {

namespace {
uint64_t NanosecondsNow() {
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}
}  // namespace

uint32_t SystemClock::TickCount() const {
  return static_cast<uint32_t>(NanosecondsNow() / 1'000'000);
}

uint64_t SystemClock::Counter() const {
  return NanosecondsNow();
}

uint64_t SystemClock::CounterFrequency() const {
  return 1'000'000'000;
}

}  // namespace mizuto::platform
