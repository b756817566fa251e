// The winnable deal throws away tens of thousands of pairs of draws before its last tiles come
// up, and each draw waits for the multiply of the one before; the vector scanners work out the
// states of many pairs side by side instead.
#include "core/pair_draws.h"

#include <bit>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MIZUTO_PAIR_DRAWS_X86 1
#include <immintrin.h>
#endif

namespace mizuto::core {

namespace {

constexpr DrawSteps kOneDraw = DrawSteps::Of(1);
constexpr DrawSteps kOneBlock = DrawSteps::Of(2 * kPairsPerBlock);

// Steps from a block's start to just after draw `draws` of it, for every draw of the block.
constexpr auto kStepsIntoBlock = [] {
  std::array<DrawSteps, 2 * kPairsPerBlock + 1> steps{};
  for (int d = 0; d <= 2 * kPairsPerBlock; ++d) steps[d] = DrawSteps::Of(d);
  return steps;
}();

constexpr std::uint32_t Draw(std::uint32_t state_after, std::uint32_t n) {
  return static_cast<std::uint32_t>((std::uint64_t{state_after} * n) >> 32);
}

constexpr bool InGroups(std::uint64_t groups, std::uint32_t draw) {
  return ((groups >> (draw / 4)) & 1u) != 0;
}

// Adds the pairs of the block that starts at block_start that name two different tiles of one of
// the groups, among those marked in maybe (bit j for pair j); returns how many.
int AddSameGroupPairs(std::uint32_t block_start, std::uint32_t maybe, std::uint32_t n,
                      std::uint64_t groups, SameGroupPair* found) {
  int count = 0;
  for (; maybe != 0; maybe &= maybe - 1) {
    const int j = std::countr_zero(maybe);
    const std::uint32_t a = Draw(kStepsIntoBlock[2 * j + 1].Apply(block_start), n);
    const std::uint32_t state_after = kStepsIntoBlock[2 * j + 2].Apply(block_start);
    const std::uint32_t b = Draw(state_after, n);
    if (a == b || a / 4 != b / 4 || !InGroups(groups, a)) continue;
    found[count++] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), state_after};
  }
  return count;
}

// Every scanner looks at whole blocks from next_block on, marking the pairs that may be wanted,
// until AddSameGroupPairs has found kPairsPerBlock pairs or more; it moves next_block past the
// blocks it looked at and returns how many pairs it found.

int ScanPortable(std::uint32_t& next_block, std::uint32_t n, std::uint64_t groups,
                 SameGroupPair* found) {
  int count = 0;
  while (count < kPairsPerBlock) {
    std::uint32_t maybe = 0;
    std::uint32_t s = next_block;
    for (int j = 0; j < kPairsPerBlock; ++j) {
      s = kOneDraw.Apply(s);
      const std::uint32_t a = Draw(s, n);
      s = kOneDraw.Apply(s);
      if (a / 4 == Draw(s, n) / 4) maybe |= 1u << j;
    }
    if (maybe != 0) count += AddSameGroupPairs(next_block, maybe, n, groups, found + count);
    next_block = s;
  }
  return count;
}

#ifdef MIZUTO_PAIR_DRAWS_X86

// The vector scanners keep one pair in each 64-bit lane, the state after its first draw in the
// low half. A 32 x 32 -> 64-bit multiply reads only low halves, so the same lanes give the
// state after the second draw (low half) and n times either state (the draw in the high half).
// The draws of a pair agree above their two lowest bits when the two products xor to less than
// 4 * 2^32.

// The lanes of a block's pairs: the state after each pair's first draw.
std::array<std::uint64_t, kPairsPerBlock> FirstDrawStates(std::uint32_t block_start) {
  std::array<std::uint64_t, kPairsPerBlock> lanes;
  for (int j = 0; j < kPairsPerBlock; ++j) lanes[j] = kStepsIntoBlock[2 * j + 1].Apply(block_start);
  return lanes;
}

constexpr long long kFourDraws = 4ll << 32;

// Bit 63 - g of the result is bit g of groups, so that shifting it left by a group brings that
// group's bit to the top.
constexpr std::uint64_t GroupsFromTheTop(std::uint64_t groups) {
  std::uint64_t reversed = 0;
  for (int g = 0; g < 64; ++g) reversed |= ((groups >> g) & 1u) << (63 - g);
  return reversed;
}

// Without shifts by lane, this one leaves the groups to AddSameGroupPairs. A 64-bit subtract
// shows "less than 4 * 2^32" in the top bit, where the mask of a lane is read from.
int ScanSse2(std::uint32_t& next_block, std::uint32_t n, std::uint64_t groups,
             SameGroupPair* found) {
  constexpr int kWidth = 2;
  constexpr int kRegisters = kPairsPerBlock / kWidth;
  const auto start = FirstDrawStates(next_block);
  __m128i first[kRegisters];
  for (int r = 0; r < kRegisters; ++r) {
    first[r] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(start.data() + kWidth * r));
  }
  const __m128i draw_mul = _mm_set1_epi32(static_cast<int>(kOneDraw.mul));
  const __m128i draw_add = _mm_set1_epi32(static_cast<int>(kOneDraw.add));
  const __m128i block_mul = _mm_set1_epi32(static_cast<int>(kOneBlock.mul));
  const __m128i block_add = _mm_set1_epi32(static_cast<int>(kOneBlock.add));
  const __m128i count_n = _mm_set1_epi32(static_cast<int>(n));
  const __m128i four_draws = _mm_set1_epi64x(kFourDraws);
  int count = 0;
  while (count < kPairsPerBlock) {
    std::uint32_t maybe = 0;
    for (int r = 0; r < kRegisters; ++r) {
      const __m128i second = _mm_add_epi32(_mm_mul_epu32(first[r], draw_mul), draw_add);
      const __m128i a = _mm_mul_epu32(first[r], count_n);
      const __m128i b = _mm_mul_epu32(second, count_n);
      const __m128i close = _mm_sub_epi64(_mm_xor_si128(a, b), four_draws);
      maybe |= static_cast<std::uint32_t>(_mm_movemask_pd(_mm_castsi128_pd(close))) << (kWidth * r);
      first[r] = _mm_add_epi32(_mm_mul_epu32(first[r], block_mul), block_add);
    }
    if (maybe != 0) count += AddSameGroupPairs(next_block, maybe, n, groups, found + count);
    next_block = kOneBlock.Apply(next_block);
  }
  return count;
}

// Also drops pairs of other groups: a left shift by the group of the first draw brings its bit
// to the top, next to the top bit of the subtract.
__attribute__((target("avx2"))) int ScanAvx2(std::uint32_t& next_block, std::uint32_t n,
                                             std::uint64_t groups, SameGroupPair* found) {
  constexpr int kWidth = 4;
  constexpr int kRegisters = kPairsPerBlock / kWidth;
  const auto start = FirstDrawStates(next_block);
  __m256i first[kRegisters];
  for (int r = 0; r < kRegisters; ++r) {
    first[r] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start.data() + kWidth * r));
  }
  const __m256i draw_mul = _mm256_set1_epi32(static_cast<int>(kOneDraw.mul));
  const __m256i draw_add = _mm256_set1_epi32(static_cast<int>(kOneDraw.add));
  const __m256i block_mul = _mm256_set1_epi32(static_cast<int>(kOneBlock.mul));
  const __m256i block_add = _mm256_set1_epi32(static_cast<int>(kOneBlock.add));
  const __m256i count_n = _mm256_set1_epi32(static_cast<int>(n));
  const __m256i four_draws = _mm256_set1_epi64x(kFourDraws);
  const __m256i groups_from_top =
      _mm256_set1_epi64x(static_cast<long long>(GroupsFromTheTop(groups)));
  int count = 0;
  while (count < kPairsPerBlock) {
    std::uint32_t maybe = 0;
    for (int r = 0; r < kRegisters; ++r) {
      const __m256i second = _mm256_add_epi32(_mm256_mul_epu32(first[r], draw_mul), draw_add);
      const __m256i a = _mm256_mul_epu32(first[r], count_n);
      const __m256i b = _mm256_mul_epu32(second, count_n);
      const __m256i close = _mm256_sub_epi64(_mm256_xor_si256(a, b), four_draws);
      const __m256i wanted = _mm256_sllv_epi64(groups_from_top, _mm256_srli_epi64(a, 32 + 2));
      maybe |= static_cast<std::uint32_t>(
                   _mm256_movemask_pd(_mm256_castsi256_pd(_mm256_and_si256(close, wanted))))
               << (kWidth * r);
      first[r] = _mm256_add_epi32(_mm256_mul_epu32(first[r], block_mul), block_add);
    }
    if (maybe != 0) count += AddSameGroupPairs(next_block, maybe, n, groups, found + count);
    next_block = kOneBlock.Apply(next_block);
  }
  return count;
}

// GCC 12's 512-bit intrinsics pass an undefined vector as the source of their masked forms,
// which its own warning takes for a read of an uninitialized value.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// The AVX2 scanner with twice the lanes and compares that give the mask directly.
__attribute__((target("avx512f"))) int ScanAvx512(std::uint32_t& next_block, std::uint32_t n,
                                                  std::uint64_t groups, SameGroupPair* found) {
  constexpr int kWidth = 8;
  constexpr int kRegisters = kPairsPerBlock / kWidth;
  const auto start = FirstDrawStates(next_block);
  __m512i first[kRegisters];
  for (int r = 0; r < kRegisters; ++r) first[r] = _mm512_loadu_si512(start.data() + kWidth * r);
  const __m512i draw_mul = _mm512_set1_epi32(static_cast<int>(kOneDraw.mul));
  const __m512i draw_add = _mm512_set1_epi32(static_cast<int>(kOneDraw.add));
  const __m512i block_mul = _mm512_set1_epi32(static_cast<int>(kOneBlock.mul));
  const __m512i block_add = _mm512_set1_epi32(static_cast<int>(kOneBlock.add));
  const __m512i count_n = _mm512_set1_epi32(static_cast<int>(n));
  const __m512i four_draws = _mm512_set1_epi64(kFourDraws);
  const __m512i groups_from_top =
      _mm512_set1_epi64(static_cast<long long>(GroupsFromTheTop(groups)));
  const __m512i zero = _mm512_setzero_si512();
  int count = 0;
  while (count < kPairsPerBlock) {
    std::uint32_t maybe = 0;
    for (int r = 0; r < kRegisters; ++r) {
      const __m512i second = _mm512_add_epi32(_mm512_mul_epu32(first[r], draw_mul), draw_add);
      const __m512i a = _mm512_mul_epu32(first[r], count_n);
      const __m512i b = _mm512_mul_epu32(second, count_n);
      const __m512i wanted = _mm512_sllv_epi64(groups_from_top, _mm512_srli_epi64(a, 32 + 2));
      const __mmask8 in_wanted_group = _mm512_cmplt_epi64_mask(wanted, zero);
      const __mmask8 close =
          _mm512_mask_cmplt_epu64_mask(in_wanted_group, _mm512_xor_si512(a, b), four_draws);
      maybe |= static_cast<std::uint32_t>(close) << (kWidth * r);
      first[r] = _mm512_add_epi32(_mm512_mul_epu32(first[r], block_mul), block_add);
    }
    if (maybe != 0) count += AddSameGroupPairs(next_block, maybe, n, groups, found + count);
    next_block = kOneBlock.Apply(next_block);
  }
  return count;
}

#pragma GCC diagnostic pop

#endif

}  // namespace

bool PairScannerAvailable(PairScanner scanner) {
  switch (scanner) {
    case PairScanner::kPortable:
      return true;
#ifdef MIZUTO_PAIR_DRAWS_X86
    case PairScanner::kSse2:
      return true;
    case PairScanner::kAvx2:
      return __builtin_cpu_supports("avx2");
    case PairScanner::kAvx512:
      return __builtin_cpu_supports("avx512f");
#else
    case PairScanner::kSse2:
    case PairScanner::kAvx2:
    case PairScanner::kAvx512:
      return false;
#endif
  }
  return false;
}

PairScanner FastestPairScanner() {
  static const PairScanner fastest = [] {
    for (PairScanner s : {PairScanner::kAvx512, PairScanner::kAvx2, PairScanner::kSse2}) {
      if (PairScannerAvailable(s)) return s;
    }
    return PairScanner::kPortable;
  }();
  return fastest;
}

MatchingPairDraws::MatchingPairDraws(std::uint32_t state, std::uint32_t n, PairScanner scanner)
    : n_(n),
      scanner_(PairScannerAvailable(scanner) ? scanner : PairScanner::kPortable),
      next_block_(state) {
  for (std::uint32_t g = 0; g < kGroups && 4 * g < n; ++g) {
    left_in_group_[g] = static_cast<std::uint8_t>(n - 4 * g < 4 ? n - 4 * g : 4);
    if (left_in_group_[g] >= 2) groups_with_two_left_ |= std::uint64_t{1} << g;
  }
}

MatchingPairDraws::Taken MatchingPairDraws::TakeNext() {
  for (;;) {
    if (next_found_ == found_count_) Refill();
    const SameGroupPair d = found_[next_found_++];
    if (taken_[d.a] || taken_[d.b]) continue;
    taken_[d.a] = taken_[d.b] = true;
    const std::uint32_t group = d.a / 4u;
    left_in_group_[group] = static_cast<std::uint8_t>(left_in_group_[group] - 2);
    if (left_in_group_[group] < 2) groups_with_two_left_ &= ~(std::uint64_t{1} << group);
    return {d.a + 1, d.b + 1, d.state_after};
  }
}

void MatchingPairDraws::Refill() {
  switch (scanner_) {
#ifdef MIZUTO_PAIR_DRAWS_X86
    case PairScanner::kAvx512:
      found_count_ = ScanAvx512(next_block_, n_, groups_with_two_left_, found_.data());
      break;
    case PairScanner::kAvx2:
      found_count_ = ScanAvx2(next_block_, n_, groups_with_two_left_, found_.data());
      break;
    case PairScanner::kSse2:
      found_count_ = ScanSse2(next_block_, n_, groups_with_two_left_, found_.data());
      break;
#endif
    default:
      found_count_ = ScanPortable(next_block_, n_, groups_with_two_left_, found_.data());
      break;
  }
  next_found_ = 0;
}

}  // namespace mizuto::core
