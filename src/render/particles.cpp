// Each spark follows a closed formula of its age, so its path does not depend on the frame rate.
#include "render/particles.h"

#include <cmath>

namespace mizuto::render {

namespace {

// Approximately π / 180, used to turn the angle in degrees into radians.
constexpr float kDegree = 0.01745f;
constexpr float kBiggest = 16.0f;  // pixels at birth

}  // namespace

float RandomUnit(core::RandomGenerator& random) {
  // Integers below 2^24 divided by 2^24 are exact in a float, so the result never rounds up to 1.
  return static_cast<float>(random.Random(1u << 24)) / static_cast<float>(1u << 24);
}

bool ProjectSprite(const glm::mat4& m, glm::vec3 point, const Viewport& area, float* x, float* y) {
  const glm::vec4 clip = m * glm::vec4(point, 1.0f);
  if (clip.w <= 1e-6f) return false;
  *x = static_cast<float>(area.x) + (clip.x / clip.w + 1.0f) * static_cast<float>(area.width) / 2;
  *y = static_cast<float>(area.y) + (1.0f - clip.y / clip.w) * static_cast<float>(area.height) / 2;
  return true;
}

void ParticlePool::Emit(glm::vec3 at, core::RandomGenerator& random) {
  // Takes the first dead slot from 1 upward. When none is dead, the loop ends and the spark is
  // dropped.
  for (int i = 1; i < kSlots; ++i) {
    Particle& p = particles_[static_cast<size_t>(i)];
    if (!p.dead) continue;
    p.origin = at;
    p.angle = RandomUnit(random) * 360.0f;
    p.speed = RandomUnit(random) * 10.0f + 20.0f;
    p.rate = 0.5f;
    p.age = 0.0f;
    p.dead = false;
    alive_ = true;
    return;
  }
}

void ParticlePool::Advance(float frame_factor) {
  if (!alive_) return;
  bool any = false;
  for (Particle& p : particles_) {
    if (p.dead) continue;
    // At rate 0.5 the age grows 1/600 per unit frame factor, so 0.09375 is reached after 56.25
    // units. At factor 1 the spark dies on the 57th Advance.
    p.age += p.rate / 300.0f * frame_factor;
    if (p.age >= kLifetime) {
      p.dead = true;
    } else {
      any = true;
    }
  }
  // Once every spark is dead, later Advance calls return at once until Emit wakes the pool.
  alive_ = any;
}

int ParticlePool::Count() const {
  int n = 0;
  for (const Particle& p : particles_) n += p.dead ? 0 : 1;
  return n;
}

void ParticlePool::Clear() {
  for (Particle& p : particles_) p.dead = true;
  alive_ = false;
}

void ParticlePool::Sprites(const glm::mat4& m, const Viewport& area,
                           std::vector<Sprite>& out) const {
  for (const Particle& p : particles_) {
    if (p.dead) continue;
    const float a = p.age;
    const float v = p.speed;
    const float theta = p.angle * kDegree;
    // The spark moves sideways along theta at a quarter of its speed. Its height changes by half
    // of v·|sin(angle·0.003)|·a − 2.5a², giving a parabolic arc.
    const glm::vec3 at(
        p.origin.x + 0.25f * v * std::cos(theta) * a,
        p.origin.y - (v * std::fabs(std::sin(p.angle * 0.003f)) * a - 2.5f * a * a) / 2,
        p.origin.z + 0.25f * v * std::sin(theta) * a);
    Sprite s;
    if (!ProjectSprite(m, at, area, &s.x, &s.y)) continue;
    // The size shrinks linearly from 16 at birth to 16 − 160 × 0.09375 = 1 pixel at death. Sprites
    // appends, so the caller clears out.
    s.size = kBiggest - 160.0f * a;
    out.push_back(s);
  }
}

}  // namespace mizuto::render
