// The removal animation's state: its length by the chosen speed and type, and fly-away targets.
#pragma once

#include <array>

#include "core/board.h"
#include "core/game_mode.h"
#include "core/random.h"

namespace mizuto::core {

// Length in frames: by speed, with "Ghost" overriding it.
int RemovalAnimationLength(AnimationSpeed speed, AnimationType type);

// A board cell on the edge that a removed tile flies to.
struct FlyTarget {
  int x = 0;
  int y = 0;
  friend bool operator==(const FlyTarget&, const FlyTarget&) = default;
};

struct RemovalAnimation {
  bool active = false;
  std::array<TileNumber, 2> tiles{};
  std::array<Position, 2> positions{};  // the animation's own copy of the removed anchors
  std::array<FlyTarget, 2> targets{};
  float progress = 0.0f;
  int length_frames = 0;

  // Starts on a pair (ending any earlier one at once); draws targets for "Fuzzy" and "Union".
  void Start(TileNumber first, Position first_at, TileNumber second, Position second_at,
             AnimationSpeed speed, AnimationType type, RandomGenerator& rng);
  void End() { *this = RemovalAnimation{}; }
};

}  // namespace mizuto::core
