// Tests of the shared linear congruential generator.
#include "core/random.h"

#include <gtest/gtest.h>

namespace mizuto::core {
namespace {

TEST(RandomGenerator, AdvancesBeforeEachDrawAndTakesTheHighWord) {
  RandomGenerator rng(1);
  // s = 1 * 134775813 + 1 = 134775814; 134775814 * 100 >> 32 = 3.
  EXPECT_EQ(rng.Random(100), 3u);
  EXPECT_EQ(rng.state(), 134775814u);
  // The state update is unsigned 32-bit arithmetic, so starting at 0xFFFFFFFF the product wraps
  // modulo 2^32 instead of overflowing.
  RandomGenerator wraps(0xFFFFFFFFu);
  wraps.Random(10);
  EXPECT_EQ(wraps.state(), 0xFFFFFFFFu * 134775813u + 1u);
}

// Because a draw is (state * n) >> 32, every result is below n even for very large n, and n = 0
// gives 0 instead of dividing by zero.
TEST(RandomGenerator, DrawsStayInRange) {
  RandomGenerator rng(12345);
  for (std::uint32_t n : {1u, 2u, 5u, 34u, 144u, 999999999u}) {
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.Random(n), n);
  }
  EXPECT_EQ(rng.Random(0), 0u);
}

// Randomize keeps only the low 32 bits of its 64-bit argument. The 5 in the high word changes
// nothing, so both generators match Seed(77) draw for draw.
TEST(RandomGenerator, SameSeedSameSequenceAndRandomizeKeepsLowBits) {
  RandomGenerator a, b;
  a.Seed(77);
  b.Randomize((std::uint64_t{5} << 32) | 77u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Random(1000), b.Random(1000));
}

// DrawSteps::Of(k).Apply(seed) jumps the state ahead by k draws without drawing. The counts
// include 0, which leaves the seed as is, and several boundary counts, and each must land on the
// state reached by drawing one at a time.
TEST(RandomGenerator, DrawStepsLandWhereDrawingWould) {
  for (std::uint32_t draws : {0u, 1u, 2u, 3u, 16u, 31u, 32u, 1000u, 65537u}) {
    RandomGenerator rng(4242);
    for (std::uint32_t i = 0; i < draws; ++i) rng.Random(144);
    EXPECT_EQ(DrawSteps::Of(draws).Apply(4242), rng.state()) << draws << " draws";
  }
  // Steps one after the other are the steps of both counts.
  EXPECT_EQ(DrawSteps::Of(5).Then(DrawSteps::Of(7)).Apply(99), DrawSteps::Of(12).Apply(99));
}

// RandomUntil(n, accept) returns the first draw that `accept` approves and leaves the state
// exactly where a draw-and-reject loop would. When wanted equals n, every value is accepted, so it
// behaves like a single Random call.
TEST(RandomGenerator, RandomUntilTakesTheValueDrawingOneAtATimeTakes) {
  struct Case {
    std::uint32_t n;
    std::uint32_t wanted;  // values below this are taken
  } const cases[] = {{144, 1}, {144, 3}, {144, 144}, {5, 1}, {34, 2}, {2, 1}};
  for (const auto& c : cases) {
    for (std::uint32_t seed : {0u, 9u, 4242u, 0xFFFFFFFFu}) {
      RandomGenerator one_at_a_time(seed), ahead(seed);
      for (int k = 0; k < 50; ++k) {
        std::uint32_t want;
        do {
          want = one_at_a_time.Random(c.n);
        } while (want >= c.wanted);
        EXPECT_EQ(ahead.RandomUntil(c.n, [&](std::uint32_t v) { return v < c.wanted; }), want)
            << "n " << c.n << " seed " << seed << " value " << k;
        ASSERT_EQ(ahead.state(), one_at_a_time.state()) << "n " << c.n << " seed " << seed;
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::core
