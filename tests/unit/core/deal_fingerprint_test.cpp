// Game numbers replay the same boards from one version to the next: the deals and shuffles of
// many numbers are folded into fingerprints recorded when they were first made.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/deal.h"
#include "core/shuffle.h"
#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

// FNV-1a over everything a deal decides, and the generator state it leaves behind.
class Fingerprint {
 public:
  void Add(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      hash_ = (hash_ ^ ((v >> (8 * i)) & 0xffu)) * 0x100000001b3ull;
    }
  }
  void Add(Position p) {
    Add(static_cast<std::uint32_t>(static_cast<std::uint8_t>(p.x) |
                                   static_cast<std::uint8_t>(p.y) << 8 |
                                   static_cast<std::uint8_t>(p.z) << 16));
  }
  void Add(const Board& b) {
    Add(b.tile_count);
    Add(b.tiles_left);
    for (int t = 1; t <= kMaxTiles; ++t) Add(b.positions[t]);
  }
  void Add(const DismantleOrder& order) {
    Add(static_cast<std::uint32_t>(order.count));
    for (int k = 0; k < order.count; ++k) Add(order.p[k]);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Every anchor of the rectangle: columns and rows from..to in steps of two, on one layer.
void AddBlock(LayoutCells& layout, int layer, int col_from, int col_to, int row_from, int row_to) {
  for (int row = row_from; row <= row_to; row += 2) {
    for (int col = col_from; col <= col_to; col += 2) layout.SetAnchor(layer, col, row, true);
  }
}

// 138 anchors stacked straight up in five shrinking layers: many tiles sit exactly on others,
// and two places stay empty.
LayoutCells Ziggurat() {
  LayoutCells layout;
  AddBlock(layout, 1, 0, 18, 0, 12);
  AddBlock(layout, 2, 2, 16, 2, 10);
  AddBlock(layout, 3, 4, 14, 4, 8);
  AddBlock(layout, 4, 6, 12, 4, 6);
  AddBlock(layout, 5, 8, 10, 6, 6);
  return layout;
}

// 182 anchors, the second layer half a tile off the first both ways: the anchors beyond 144 are
// dropped and no tile sits exactly on another.
LayoutCells Lattice() {
  LayoutCells layout;
  AddBlock(layout, 1, 0, 30, 0, 12);
  AddBlock(layout, 2, 1, 27, 1, 9);
  return layout;
}

DealSeed Specific(int number) {
  return DealSeed{.game_number = number, .specific = true};
}

enum class Deal { kWinnableNoStacks, kWinnableStacksAllowed, kRandom };

std::uint64_t DealFingerprint(const LayoutCells& layout, Deal deal) {
  Fingerprint f;
  for (int game = 1; game <= 200; ++game) {
    Board b;
    RandomGenerator rng;
    DismantleOrder order;
    const DealReport r = DealBoard(
        layout, b, rng, Specific(game), deal != Deal::kRandom,
        StackRule{.allow_stacked_matching = deal == Deal::kWinnableStacksAllowed}, &order);
    f.Add(static_cast<std::uint32_t>(r.outcome));
    f.Add(static_cast<std::uint32_t>(r.places_left_empty));
    f.Add(b);
    f.Add(order);
    f.Add(rng.state());
  }
  return f.value();
}

TEST(DealFingerprint, GameNumbersOneTo200DealTheBoardsTheyAlwaysDealt) {
  const LayoutCells pagoda = testing::LoadFixture("pagoda144.lay");
  const LayoutCells ziggurat = Ziggurat();
  const LayoutCells lattice = Lattice();
  struct Case {
    const char* layout_name;
    const LayoutCells& layout;
    Deal deal;
    std::uint64_t fingerprint;
  } const cases[] = {
      {"pagoda", pagoda, Deal::kWinnableNoStacks, 0xfb81a984598d2bebull},
      {"pagoda", pagoda, Deal::kWinnableStacksAllowed, 0xf7b81aedd09c83aull},
      {"pagoda", pagoda, Deal::kRandom, 0x3e3e0103686ee484ull},
      {"ziggurat", ziggurat, Deal::kWinnableNoStacks, 0xefcd845b8530355cull},
      {"ziggurat", ziggurat, Deal::kWinnableStacksAllowed, 0xec3732ddbc029e38ull},
      {"ziggurat", ziggurat, Deal::kRandom, 0xd038a40912574932ull},
      {"lattice", lattice, Deal::kWinnableNoStacks, 0x300f3cfa318e0ec5ull},
      {"lattice", lattice, Deal::kWinnableStacksAllowed, 0x300f3cfa318e0ec5ull},
      {"lattice", lattice, Deal::kRandom, 0xd2b4633c6a3248abull},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DealFingerprint(c.layout, c.deal), c.fingerprint)
        << c.layout_name << " deal " << static_cast<int>(c.deal);
  }
}

// The winnable shuffle dismantles with the same code as the winnable deal.
std::uint64_t ShuffleFingerprint(const LayoutCells& layout) {
  Fingerprint f;
  for (int game = 1; game <= 200; ++game) {
    Board b;
    RandomGenerator rng;
    DismantleOrder order;
    DealBoard(layout, b, rng, Specific(game), true, StackRule{}, &order);
    // Play a different number of the dismantling pairs of each game before shuffling.
    const int removed = 2 * (game % 30);
    for (int k = 0; k < removed && k < order.count; ++k) {
      const Position p = order.p[k];
      b.positions[b.grid.at(p.x, p.y, p.z)] = Position{};
      b.grid.at(p.x, p.y, p.z) = 0;
      --b.tiles_left;
    }
    DismantleOrder shuffled;
    f.Add(ShuffleBoard(b, rng, static_cast<std::uint64_t>(game) * 7919u, StackRule{}, &shuffled)
              ? 1u
              : 0u);
    f.Add(b);
    f.Add(shuffled);
    f.Add(rng.state());
  }
  return f.value();
}

TEST(DealFingerprint, ShufflesOfPartlyPlayedGamesStayTheSame) {
  struct Case {
    const char* layout_name;
    LayoutCells layout;
    std::uint64_t fingerprint;
  } const cases[] = {
      {"pagoda", testing::LoadFixture("pagoda144.lay"), 0xd2346aceb65801d3ull},
      {"ziggurat", Ziggurat(), 0x2dfb02edc4ae4734ull},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShuffleFingerprint(c.layout), c.fingerprint) << c.layout_name;
  }
}

}  // namespace
}  // namespace mizuto::core
