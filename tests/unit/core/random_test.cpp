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
  RandomGenerator wraps(0xFFFFFFFFu);
  wraps.Random(10);
  EXPECT_EQ(wraps.state(), 0xFFFFFFFFu * 134775813u + 1u);
}

TEST(RandomGenerator, DrawsStayInRange) {
  RandomGenerator rng(12345);
  for (std::uint32_t n : {1u, 2u, 5u, 34u, 144u, 999999999u}) {
    for (int i = 0; i < 1000; ++i) EXPECT_LT(rng.Random(n), n);
  }
  EXPECT_EQ(rng.Random(0), 0u);
}

TEST(RandomGenerator, SameSeedSameSequenceAndRandomizeKeepsLowBits) {
  RandomGenerator a, b;
  a.Seed(77);
  b.Randomize((std::uint64_t{5} << 32) | 77u);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Random(1000), b.Random(1000));
}

}  // namespace
}  // namespace mizuto::core
