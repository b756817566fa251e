// Times as MM:SS, the 99:59 limit and the final-time text of a finished game.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_mode.h"

namespace mizuto::core {

// ElapsedSeconds and PenaltySeconds of a timed game.
struct ClockValues {
  std::uint32_t elapsed_seconds = 0;
  std::uint32_t penalty_seconds = 0;

  std::uint64_t Total() const {
    return std::uint64_t{elapsed_seconds} + std::uint64_t{penalty_seconds};
  }
};

inline constexpr std::uint64_t kTimeLimitSeconds = 5999;  // 99:59

// Minutes and seconds, each as the last two digits of the value plus 100.
std::string FormatMinSec(std::uint64_t total_seconds);

// True when a timed game must stop without a result: elapsed time plus penalties beyond 99:59.
bool TimeLimitExceeded(const ClockValues& clock);

}  // namespace mizuto::core
