// The winnable deal's draws of matching tile pairs, found without drawing every pair one by one.
#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"
#include "core/tiles.h"

namespace mizuto::core {

// How the draws are looked at: every one finds the same pairs, the vector ones only on
// processors that have them.
enum class PairScanner { kPortable, kSse2, kAvx2, kAvx512 };
bool PairScannerAvailable(PairScanner scanner);
PairScanner FastestPairScanner();

// Pairs of draws a scanner looks at together.
inline constexpr int kPairsPerBlock = 16;

// A pair of draws a = Random(n), b = Random(n) naming two different tiles of one match group
// (tile = draw + 1, group = draw div 4).
struct SameGroupPair {
  std::uint8_t a = 0;
  std::uint8_t b = 0;
  std::uint32_t state_after = 0;  // generator state after b was drawn
};

// Gives what this loop gives, pair after pair, from a generator state:
//   draw a = Random(n) + 1 and b = Random(n) + 1 until they are two different tiles of one
//   group, neither taken yet; take them.
// Nearly every pair is thrown away once few tiles are left, so the pairs are looked at in
// blocks, many states side by side, and only pairs of a group with two tiles left are kept.
// n must be 2..kMaxTiles, and a pair must be left to take.
class MatchingPairDraws {
 public:
  MatchingPairDraws(std::uint32_t state, std::uint32_t n,
                    PairScanner scanner = FastestPairScanner());

  struct Taken {
    int a = 0;  // tiles, 1..n
    int b = 0;
    std::uint32_t state_after = 0;  // generator state after b was drawn
  };
  Taken TakeNext();

 private:
  static constexpr int kGroups = kMaxTiles / 4;
  static_assert(kGroups <= 64, "one bit per group");

  void Refill();

  std::uint32_t n_;
  PairScanner scanner_;
  std::uint32_t next_block_;  // generator state before the first pair not scanned yet
  std::array<bool, kMaxTiles> taken_{};
  std::array<std::uint8_t, kGroups> left_in_group_{};
  std::uint64_t groups_with_two_left_ = 0;
  // Pairs found by the last scan, which stops once it has kPairsPerBlock or more.
  std::array<SameGroupPair, 2 * kPairsPerBlock> found_{};
  int next_found_ = 0;
  int found_count_ = 0;
};

}  // namespace mizuto::core
