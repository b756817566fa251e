// Tests of the matching-pair draws of the winnable deal against drawing pair after pair.
#include "core/pair_draws.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "core/tiles.h"

namespace mizuto::core {
namespace {

// The loop MatchingPairDraws stands for, one draw at a time.
MatchingPairDraws::Taken TakeByDrawing(RandomGenerator& rng, std::uint32_t n,
                                       std::array<bool, kMaxTiles + 1>& taken) {
  for (;;) {
    const int a = static_cast<int>(rng.Random(n)) + 1;
    const int b = static_cast<int>(rng.Random(n)) + 1;
    if (a == b || GroupOfTile(a) != GroupOfTile(b) || taken[a] || taken[b]) continue;
    taken[a] = taken[b] = true;
    return {a, b, rng.state()};
  }
}

// Pairs that can be taken from tiles 1..n: two of each group of four, one of a group of two or
// three.
int PairsToTake(std::uint32_t n) {
  int pairs = 0;
  for (std::uint32_t first = 0; first < n; first += 4)
    pairs += (n - first >= 4 ? 4 : n - first) / 2;
  return pairs;
}

std::vector<PairScanner> AvailableScanners() {
  std::vector<PairScanner> scanners;
  for (PairScanner s :
       {PairScanner::kPortable, PairScanner::kSse2, PairScanner::kAvx2, PairScanner::kAvx512}) {
    if (PairScannerAvailable(s)) scanners.push_back(s);
  }
  return scanners;
}

TEST(MatchingPairDraws, EveryScannerTakesWhatDrawingPairAfterPairTakes) {
  const std::uint32_t counts[] = {2, 3, 4, 6, 7, 16, 52, 136, 144};
  const std::uint32_t states[] = {0, 1, 77, 123456789, 0xFFFFFFFFu};
  for (PairScanner scanner : AvailableScanners()) {
    for (std::uint32_t n : counts) {
      for (std::uint32_t state : states) {
        RandomGenerator rng(state);
        std::array<bool, kMaxTiles + 1> taken{};
        MatchingPairDraws draws(state, n, scanner);
        for (int k = 0; k < PairsToTake(n); ++k) {
          const MatchingPairDraws::Taken want = TakeByDrawing(rng, n, taken);
          const MatchingPairDraws::Taken got = draws.TakeNext();
          ASSERT_EQ(got.a, want.a) << "scanner " << static_cast<int>(scanner) << " n " << n
                                   << " state " << state << " pair " << k;
          ASSERT_EQ(got.b, want.b) << "scanner " << static_cast<int>(scanner) << " n " << n;
          ASSERT_EQ(got.state_after, want.state_after)
              << "scanner " << static_cast<int>(scanner) << " n " << n;
        }
      }
    }
  }
}

TEST(MatchingPairDraws, TheFastestScannerRunsHereAndThePortableOneEverywhere) {
  EXPECT_TRUE(PairScannerAvailable(PairScanner::kPortable));
  EXPECT_TRUE(PairScannerAvailable(FastestPairScanner()));
}

}  // namespace
}  // namespace mizuto::core
