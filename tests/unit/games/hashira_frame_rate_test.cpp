// Hashira advances by the frame factor, so the same play at different frame rates must settle to
// the same well.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "unit/games/hashira_test_well.h"

namespace mizuto::games::hashira {
namespace {

using testing::Cells;
using testing::CellsInState;

// Key events at whole ticks of 1/83 s; every tick below is a multiple of 2, so each falls on a
// step boundary at k = 0.5, 1 and 2.
struct KeyEvent {
  int tick;
  std::optional<Key> down;  // nothing: a release
};
const KeyEvent kScript[] = {
    {0, Key::kDrop}, {2, Key::kRight}, {4, Key::kRotate}, {6, Key::kDrop}, {100, std::nullopt},
};
constexpr int kTicks = 250;  // about three seconds: a landing, a chain of two and a new column

struct Outcome {
  std::uint64_t score;
  int progress;
  Phase phase;
  Cells settled;
  std::array<int, 3> next;
  std::vector<Tile> column;  // the falling column when the phase is kFalling
};

Outcome Play(float k, std::uint32_t seed) {
  core::RandomGenerator rng(seed);
  Well well;
  well.Start(1, rng);
  // The first column moves right one column and cycles once: its bottom (the first column's
  // second kind) completes a line across, then its middle falls into one of the first kind.
  const std::array<int, 3> first = well.next_column();
  for (const testing::Placed& p : std::vector<testing::Placed>{
           {128, 352, first[1]}, {160, 352, first[1]}, {32, 352, first[0]}, {64, 352, first[0]}})
    well.PlaceForTest(p.x, p.y, p.kind);

  const int steps = static_cast<int>(std::lround(kTicks / k));
  for (int i = 0; i < steps; ++i) {
    const float tick = static_cast<float>(i) * k;
    for (const KeyEvent& e : kScript) {
      if (static_cast<float>(e.tick) != tick) continue;
      if (e.down)
        well.KeyDown(*e.down);
      else
        well.KeyUp();
    }
    well.Step(k, 1.0, true, rng);
  }
  Outcome out{well.score(), well.progress(), well.phase(), CellsInState(well, kInPlay),
              well.next_column(), {}};
  const auto tiles = well.tiles();
  if (well.phase() == Phase::kFalling && tiles.size() >= 3)
    for (std::size_t i = tiles.size() - 3; i < tiles.size(); ++i) out.column.push_back(tiles[i]);
  return out;
}

TEST(HashiraFrameRate, TheSamePlaySettlesTheSameAtHalfSingleAndDoubleFrameFactor) {
  constexpr std::uint32_t kSeed = 13;
  {
    core::RandomGenerator rng(kSeed);
    Well probe;
    probe.Start(1, rng);
    const auto kinds = probe.next_column();
    ASSERT_TRUE(kinds[0] != kinds[1] && kinds[1] != kinds[2] && kinds[0] != kinds[2])
        << "the scripted chain needs three different kinds";
  }
  const Outcome fine = Play(0.5f, kSeed);  // 166 frames per second
  ASSERT_EQ(fine.score, 500u + 2 * 500u) << "the script plays a chain of two";
  ASSERT_EQ(fine.phase, Phase::kFalling);

  for (const float k : {1.0f, 2.0f}) {
    SCOPED_TRACE(::testing::Message() << "k " << k);
    const Outcome coarse = Play(k, kSeed);
    EXPECT_EQ(coarse.score, fine.score);
    EXPECT_EQ(coarse.progress, fine.progress);
    EXPECT_EQ(coarse.phase, fine.phase);
    EXPECT_EQ(coarse.settled, fine.settled);
    EXPECT_EQ(coarse.next, fine.next);
    ASSERT_EQ(coarse.column.size(), fine.column.size());
    // Mid-fall y may differ: a landing, the end of a flash and the end of a fall each happen on
    // the first step past their moment, and a flash lasts floor(30 / k) + 1 steps (32 ticks at
    // k = 2, 30.5 at k = 0.5), so with two flashes the column entered 3.5 ticks later at k = 2.
    // Falling 0.4 per tick it stands 1.4 units higher: the same place and kinds, well within a
    // row of 32.
    for (std::size_t i = 0; i < coarse.column.size(); ++i) {
      EXPECT_EQ(coarse.column[i].x, fine.column[i].x);
      EXPECT_EQ(coarse.column[i].kind, fine.column[i].kind);
      EXPECT_NEAR(coarse.column[i].y, fine.column[i].y, 2.0f);
    }
  }
}

}  // namespace
}  // namespace mizuto::games::hashira
