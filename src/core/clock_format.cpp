// MM:SS formatting and the time limit.
#include "core/clock_format.h"

namespace mizuto::core {

namespace {

// Appends the last two decimal digits of value, so 125 becomes "25"; adding 100 before the modulo
// leaves that result unchanged.
void AppendTwoDigits(std::string& out, std::uint64_t value) {
  const std::uint64_t v = (value + 100) % 100;
  out += static_cast<char>('0' + v / 10);
  out += static_cast<char>('0' + v % 10);
}

}  // namespace

std::string FormatMinSec(std::uint64_t total_seconds) {
  std::string out;
  // Minutes wrap past 99: 6000 seconds give 100 minutes and print as "00:00".
  AppendTwoDigits(out, total_seconds / 60);
  out += ':';
  AppendTwoDigits(out, total_seconds % 60);
  return out;
}

bool TimeLimitExceeded(const ClockValues& clock) {
  // Strictly greater, so exactly 5999 seconds (99:59) is still within the limit.
  return clock.Total() > kTimeLimitSeconds;
}

}  // namespace mizuto::core
