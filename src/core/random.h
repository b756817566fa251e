// The one random generator shared by every game and dialog, so a game number replays a deal.
#pragma once

#include <cstdint>

namespace mizuto::core {

// 32-bit linear congruential generator: each draw advances s := s * 134775813 + 1 and
// Random(n) returns the high 32 bits of s * n. Core stays free of clocks: the caller supplies
// the counter value used to randomize.
class RandomGenerator {
 public:
  RandomGenerator() = default;
  explicit RandomGenerator(std::uint32_t seed) : state_(seed) {}

  // Seeding from a game number sets the state to it.
  void Seed(std::uint32_t seed) { state_ = seed; }
  // Randomizing takes the low 32 bits of a counter the caller read (performance counter/ticks).
  void Randomize(std::uint64_t counter) { state_ = static_cast<std::uint32_t>(counter); }

  // A value 0..n-1 (0 for n = 0).
  std::uint32_t Random(std::uint32_t n) {
    state_ = state_ * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
  }

  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace mizuto::core
