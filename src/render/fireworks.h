// The fireworks of the game-over screen: rockets that climb with a trail of sparks, burst into
// a ball or a ring of coloured stars and, once their time is up, climb again.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "core/random.h"
#include "render/particles.h"

namespace mizuto::render {

class Fireworks {
 public:
  static constexpr int kBurst = 128;
  static constexpr int kTrail = 16;
  static constexpr int kMost = 10;
  // The rocket climbs this long before it bursts (ms).
  static constexpr int kClimb = 999;
  // Between the first launches of two rockets (ms).
  static constexpr double kStaggerMs = 250.0;

  // Starts count rockets (at most kMost) at the animation clock's now; 0 stops them all.
  void Launch(int count, double now_ms, core::RandomGenerator& random);
  void Stop() { count_ = 0; }
  bool active() const { return count_ > 0; }
  int count() const { return count_; }
  // Moves the trails by the frame factor and relaunches the rockets whose time is up.
  void Advance(double now_ms, float frame_factor, core::RandomGenerator& random);
  // What is drawn at now_ms: heads, trails and bursts as 10-pixel squares.
  void Sprites(double now_ms, const glm::mat4& world_view_projection, const Viewport& area,
               std::vector<Sprite>& out) const;

  // The rocket's head at t ms after its launch, in firework units (a third of a scene unit).
  glm::vec2 Head(int index, double t) const;
  double launch_ms(int index) const { return rockets_[static_cast<size_t>(index)].launch_ms; }
  double lifetime_ms(int index) const { return rockets_[static_cast<size_t>(index)].lifetime_ms; }

 private:
  struct Star {
    glm::vec3 direction{0.0f};
    glm::vec3 colour{1.0f};
  };
  struct Spark {
    glm::vec2 offset{0.0f};
    glm::vec2 velocity{0.0f};
    float life = 0.0f;
    glm::vec3 colour{1.0f};
  };
  struct Rocket {
    double launch_ms = 0.0;
    double lifetime_ms = 0.0;
    int kind = 0;
    glm::vec2 velocity{0.0f};
    std::array<Star, kBurst> burst{};
    std::array<Spark, kTrail> trail{};
  };
  void LaunchOne(int index, double now_ms, core::RandomGenerator& random);

  std::array<Rocket, kMost> rockets_{};
  int count_ = 0;
};

}  // namespace mizuto::render
