// The one random generator shared by every game and dialog, so a game number replays a deal.
#pragma once

#include <array>
#include <cstdint>

namespace mizuto::core {

inline constexpr std::uint32_t kRandomMultiplier = 134775813u;
inline constexpr std::uint32_t kRandomIncrement = 1u;

// How the generator's state moves over a number of draws: state * mul + add. Lets a caller
// work out the states of many draws side by side, or jump over draws it already knows.
struct DrawSteps {
  std::uint32_t mul = 1;
  std::uint32_t add = 0;

  constexpr std::uint32_t Apply(std::uint32_t state) const { return state * mul + add; }
  // These steps, then the others.
  constexpr DrawSteps Then(DrawSteps next) const {
    return {next.mul * mul, next.mul * add + next.add};
  }
  static constexpr DrawSteps Of(std::uint32_t draws) {
    DrawSteps total, power{kRandomMultiplier, kRandomIncrement};
    for (; draws != 0; draws >>= 1) {
      if ((draws & 1u) != 0) total = total.Then(power);
      power = power.Then(power);
    }
    return total;
  }
};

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
    state_ = state_ * kRandomMultiplier + kRandomIncrement;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(state_) * n) >> 32);
  }

  // Random(n) again and again until accept takes the value, which it returns. The states of the
  // next few draws are worked out side by side, since each draw would otherwise wait for the
  // multiply of the one before; the generator ends where drawing one at a time leaves it.
  template <typename Accept>
  std::uint32_t RandomUntil(std::uint32_t n, Accept&& accept) {
    constexpr int kAhead = 4;
    constexpr auto kSteps = [] {
      std::array<DrawSteps, kAhead> steps{};
      for (int j = 0; j < kAhead; ++j) steps[j] = DrawSteps::Of(static_cast<std::uint32_t>(j + 1));
      return steps;
    }();
    for (;;) {
      std::array<std::uint32_t, kAhead> states;
      for (int j = 0; j < kAhead; ++j) states[j] = kSteps[j].Apply(state_);
      for (int j = 0; j < kAhead; ++j) {
        const auto value = static_cast<std::uint32_t>((std::uint64_t{states[j]} * n) >> 32);
        if (accept(value)) {
          state_ = states[j];
          return value;
        }
      }
      state_ = states[kAhead - 1];
    }
  }

  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_ = 0;
};

}  // namespace mizuto::core
