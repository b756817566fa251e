// The board's decorations that come and go: the sparks of the particle pool and the game-over
// fireworks, with their own random generator so that decoration never shifts a game's draws.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/random.h"
#include "render/fireworks.h"
#include "render/particles.h"
#include "render/sprite_batch.h"

namespace mizuto::render {

class BoardEffects {
 public:
  // Needs a current GL context; without it the effects move but nothing is drawn.
  bool InitRenderer(std::string* error);
  void ReleaseRenderer() { batch_.reset(); }
  void SetParticlePicture(const ui::Picture& particle);

  void Emit(glm::vec3 at, int count);
  ParticlePool& particles() { return particles_; }
  const ParticlePool& particles() const { return particles_; }
  Fireworks& fireworks() { return fireworks_; }
  const Fireworks& fireworks() const { return fireworks_; }
  void LaunchFireworks(int count, double now_ms) { fireworks_.Launch(count, now_ms, random_); }

  // One frame: the sparks age by the frame factor and, with a renderer, both are drawn over
  // the frame. Fireworks need the animation clock.
  void Frame(float frame_factor, double now_ms, const glm::mat4& world_view_projection,
             const Viewport& area, int client_width, int client_height);
  // Something lives that the next frame must show.
  bool Moving() const { return particles_.alive() || fireworks_.active(); }

 private:
  ParticlePool particles_;
  Fireworks fireworks_;
  core::RandomGenerator random_{0x4D697A75u};
  std::unique_ptr<SpriteBatch> batch_;
  ui::Picture picture_;
  std::vector<Sprite> sprites_;
};

}  // namespace mizuto::render
