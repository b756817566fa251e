// The board's own animations, advanced by the frame factor: fade-in, shuffle spin and removal.
#pragma once

#include <glm/vec3.hpp>

#include "core/board.h"
#include "core/game_mode.h"
#include "core/removal_animation.h"
#include "render/scene_factors.h"

namespace mizuto::render {

// The board fade-in of a new game: invisible while the level is below 0, then fading in; 2 once
// it is over (blending goes back off).
class BoardFade {
 public:
  void Start() { level_ = -0.5f; }
  // no_effects: special effect "None" fades twice as fast; immediate: a software device or
  // "Bump Mapping (Emboss)" shows the board at once.
  void Advance(float frame_factor, bool no_effects, bool immediate);
  float level() const { return level_; }
  // The tiles' alpha, 0..1.
  float Alpha() const;
  bool Fading() const { return level_ < 2.0f; }

 private:
  float level_ = 2.0f;
};

// The shuffle spin: the tiles turn a full circle; at half turn, with the faces away, the board
// is reshuffled.
class ShuffleSpin {
 public:
  static constexpr float kReshuffleAt = 100.0f;
  static constexpr float kEnd = 200.0f;

  void Start() {
    counter_ = 2.0f;
    reshuffled_ = false;
  }
  // A new board: a spin of the old one must not go on turning it.
  void Stop() {
    counter_ = 0.0f;
    reshuffled_ = false;
  }
  bool Running() const { return counter_ > 0.0f; }
  struct Step {
    bool reshuffle = false;  // shuffle the board now (once per spin)
    bool finished = false;   // the spin ended: rebuild the tiles at rest
  };
  // Moves by 2 per reference frame.
  Step Advance(float frame_factor);
  float counter() const { return counter_; }
  // Turn of each tile about its vertical axis.
  float Angle() const { return counter_ / 31.5f; }
  // Scale of rounded models: nothing at mid-spin.
  float ModelScale() const;

 private:
  float counter_ = 0.0f;
  bool reshuffled_ = false;
};

// Advances the removal progress; ends the animation once it ran its length. Returns true when
// it ended on this frame.
bool AdvanceRemoval(core::RemovalAnimation& animation, float frame_factor);

// Where and how one tile of the removal pair is drawn on this frame.
struct RemovalPose {
  glm::vec3 centre{0.0f};
  glm::vec3 half{0.0f};
  float roll = 0.0f;  // about the viewing axis
  float alpha = 1.0f;
};

// index 0 or 1; grid is the board after the pair left it (Classic looks at the neighbours).
RemovalPose RemovalTilePose(const core::RemovalAnimation& animation, int index,
                            core::AnimationType type, bool vertical_variation,
                            const core::BoardGrid& grid, const SceneFactors& factors,
                            bool realistic_in_2d);

}  // namespace mizuto::render
