// Fade-in, shuffle spin and the removal paths of the five animation types.
#include "render/board_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/board_projection.h"

namespace mizuto::render {

// immediate ends the fade at once. Otherwise the level climbs 0.00375 per reference frame from
// -0.5 to 1, which takes 400 frames (200 with no effects). Alpha stays 0 for the first 133 or so.
void BoardFade::Advance(float frame_factor, bool no_effects, bool immediate) {
  if (immediate) {
    level_ = 2.0f;
    return;
  }
  if (level_ < 1.0f)
    level_ = std::min(1.0f, level_ + (no_effects ? 0.0075f : 0.00375f) * frame_factor);
  // On reaching 1 the level jumps to 2 in the same call, so Fading() turns false there.
  if (level_ >= 1.0f) level_ = 2.0f;
}

float BoardFade::Alpha() const {
  return std::clamp(level_, 0.0f, 1.0f);
}

ShuffleSpin::Step ShuffleSpin::Advance(float frame_factor) {
  Step step;
  if (!Running()) return step;
  // Start sets the counter to 2, and it grows by 2 per reference frame. At a factor of 1 it
  // reaches 100 after 49 frames and 200 after 99.
  counter_ += 2.0f * frame_factor;
  // A slow frame may jump past the half turn: the board is still reshuffled exactly once.
  if (!reshuffled_ && counter_ >= kReshuffleAt) {
    reshuffled_ = true;
    step.reshuffle = true;
  }
  if (counter_ >= kEnd) {
    // Resetting to 0 makes Running() false. reshuffled_ stays true until the next Start.
    counter_ = 0.0f;
    step.finished = true;
  }
  return step;
}

float ShuffleSpin::ModelScale() const {
  // |counter - 100| / 100 is 1 at both ends and 0 at mid-spin. Example: counter 50 gives sin(π/4),
  // about 0.707.
  return std::sin(std::abs(counter_ - 100.0f) / 100.0f * std::numbers::pi_v<float> / 2.0f);
}

bool AdvanceRemoval(core::RemovalAnimation& animation, float frame_factor) {
  // A progress of 0 or below counts as not started, and it is not advanced.
  if (!animation.active || animation.progress <= 0.0f) return false;
  // The animation ends once progress reaches length - 1. With length 30, it advances until
  // progress is at least 29, and the next call ends it and returns true.
  if (animation.progress < static_cast<float>(animation.length_frames) - 1.0f) {
    animation.progress += frame_factor;
    return false;
  }
  animation.End();
  return true;
}

namespace {

bool ColumnEmpty(const core::BoardGrid& g, int x, int y, int z) {
  return g.at(x, y - 1, z) == 0 && g.at(x, y, z) == 0 && g.at(x, y + 1, z) == 0;
}

}  // namespace

RemovalPose RemovalTilePose(const core::RemovalAnimation& a, int index, core::AnimationType type,
                            bool vertical_variation, const core::BoardGrid& grid,
                            const SceneFactors& f, bool realistic_in_2d) {
  const core::Position at = a.positions[index];
  const glm::vec3 rest = BoardToScene(at.x, at.y, at.z, f, realistic_in_2d);
  // The length is clamped to at least 1, which keeps the divisions below from dividing by zero.
  const float d = static_cast<float>(std::max(a.length_frames, 1));
  const float p = a.progress;
  const float q = p / d;
  RemovalPose pose;
  pose.centre = rest;
  switch (type) {
    case core::AnimationType::kClassic: {
      const float step = 8.0f * q;
      bool left = false, right = false;
      if (core::BoardGrid::InPlayArea(at.x, at.y, at.z)) {
        // The neighbour columns two cells to each side are checked. The tile slides toward a free
        // side. With both sides free, it slides away from the centre according to rest.x. Outside
        // the play area it does not slide.
        left = ColumnEmpty(grid, at.x - 2, at.y, at.z);
        right = ColumnEmpty(grid, at.x + 2, at.y, at.z);
      }
      if (left && right) {
        pose.centre.x += rest.x <= -0.5f ? -step : step;
      } else if (left) {
        pose.centre.x -= step;
      } else if (right) {
        pose.centre.x += step;
      }
      break;
    }
    case core::AnimationType::kFuzzy:
    case core::AnimationType::kUnion: {
      const core::FlyTarget t = a.targets[index];
      const glm::vec3 goal = BoardToScene(t.x, t.y, at.z, f, realistic_in_2d);
      // This is linear from rest (q = 0) to the target (q = 1). z keeps the tile's own layer.
      pose.centre.x = q * goal.x + (1.0f - q) * rest.x;
      pose.centre.y = q * goal.y + (1.0f - q) * rest.y;
      break;
    }
    case core::AnimationType::kNucleus: {
      // The pair is drawn toward the origin while pushed in opposite directions. Index 0 goes
      // negative; vertical_variation makes the push along y.
      const float away = index == 0 ? -10.0f * q : 10.0f * q;
      if (vertical_variation) {
        pose.centre.y = (1.0f - q) * rest.y + away;
        pose.centre.x = (1.0f - q) * rest.x;
      } else {
        pose.centre.x = (1.0f - q) * rest.x + away;
        pose.centre.y = (1.0f - q) * rest.y;
      }
      break;
    }
    case core::AnimationType::kGhost:
      break;
  }
  const float s =
      type == core::AnimationType::kGhost ? 0.0167f * (d - p / 4.0f) : 0.504f * (d - p / 4.0f) / d;
  pose.half = {s, s * f.tile_aspect, 0.75f * s * f.depth_scale};
  // The roll grows by 1/15 radian per frame of progress; a ghost never rolls.
  pose.roll = type == core::AnimationType::kGhost ? 0.0f : p / 15.0f;
  pose.alpha = std::clamp((d - p) / d, 0.0f, 1.0f);
  return pose;
}

}  // namespace mizuto::render
