// Removal animation length and fly-away targets.
#include "core/removal_animation.h"

namespace mizuto::core {

// Ghost overrides every speed and always gives 31 frames. Otherwise the speed picks the length,
// and kNormal falls out of the switch to the shared 151.
int RemovalAnimationLength(AnimationSpeed speed, AnimationType type) {
  if (type == AnimationType::kGhost) return 31;
  switch (speed) {
    case AnimationSpeed::kSlow:
      return 201;
    case AnimationSpeed::kFast:
      return 121;
    case AnimationSpeed::kUltraFast:
      return 81;
    case AnimationSpeed::kLightspeed:
      return 51;
    case AnimationSpeed::kNormal:
      break;
  }
  return 151;
}

namespace {

// rng.Random(4) picks one of four edges: x 0, x 34, y bottom_row or y 0. The other coordinate is
// then drawn at random, so each call takes exactly two draws from rng.
FlyTarget DrawTarget(RandomGenerator& rng, int bottom_row) {
  switch (rng.Random(4)) {
    case 0:
      return {0, static_cast<int>(rng.Random(22))};
    case 1:
      return {34, static_cast<int>(rng.Random(22))};
    case 2:
      return {static_cast<int>(rng.Random(35)), bottom_row};
    default:
      return {static_cast<int>(rng.Random(35)), 0};
  }
}

}  // namespace

void RemovalAnimation::Start(TileNumber first, Position first_at, TileNumber second,
                             Position second_at, AnimationSpeed speed, AnimationType type,
                             RandomGenerator& rng) {
  // End resets every field first, so a type that draws no targets leaves targets at their defaults
  // rather than keeping an earlier pair's.
  End();
  active = true;
  tiles = {first, second};
  positions = {first_at, second_at};
  progress = 1.0f;
  length_frames = RemovalAnimationLength(speed, type);
  // Fuzzy draws a separate edge target for each tile, with bottom rows 21 and 20. Union draws one
  // target and sends both tiles to it.
  if (type == AnimationType::kFuzzy) {
    targets[0] = DrawTarget(rng, 21);
    targets[1] = DrawTarget(rng, 20);
  } else if (type == AnimationType::kUnion) {
    targets[0] = DrawTarget(rng, 21);
    targets[1] = targets[0];
  }
}

}  // namespace mizuto::core
