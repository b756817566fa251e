// The particle pool of the board: sparks that fly off removed tiles and slid or flashing cells,
// fall back under a little gravity and shrink to nothing in about two thirds of a second.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "core/random.h"
#include "render/picking.h"

namespace mizuto::render {

// A square drawn with the particle picture: top-left corner and side in client pixels, colour
// with alpha.
struct Sprite {
  float x = 0.0f;
  float y = 0.0f;
  float size = 0.0f;
  glm::vec4 colour{1.0f};
};

class ParticlePool {
 public:
  // Slot 0 is never used: emission looks from slot 1 upward, so 249 sparks live at most.
  static constexpr int kSlots = 250;
  // A spark dies at this age (about 0.68 s at the reference rate).
  static constexpr float kLifetime = 0.09375f;

  // One spark at a scene point; dropped when every slot is taken.
  void Emit(glm::vec3 at, core::RandomGenerator& random);
  // Ages every spark by the frame factor; the pool rests once the last one has died.
  void Advance(float frame_factor);
  // Some spark lives: the board is in motion and the next frame draws them.
  bool alive() const { return alive_; }
  int Count() const;
  void Clear();
  // Where each live spark stands on screen.
  void Sprites(const glm::mat4& world_view_projection, const Viewport& area,
               std::vector<Sprite>& out) const;

 private:
  struct Particle {
    glm::vec3 origin{0.0f};
    float speed = 0.0f;
    float angle = 0.0f;  // degrees
    float rate = 0.5f;
    float age = 0.0f;
    bool dead = true;
  };
  std::array<Particle, kSlots> particles_{};
  bool alive_ = false;
};

// Scene point to client pixels as the effects place them: ((X' + 1) / 2, (1 - Y') / 2) of the
// area; none behind the eye.
bool ProjectSprite(const glm::mat4& world_view_projection, glm::vec3 point, const Viewport& area,
                   float* x, float* y);

// A value in [0, 1) from the generator, as the effects draw their randomness.
float RandomUnit(core::RandomGenerator& random);

}  // namespace mizuto::render
