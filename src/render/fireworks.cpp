// Every rocket's flight is a closed formula of its time since launch; only the trail sparks step
// from frame to frame, by the frame factor.
#include "render/fireworks.h"

#include <algorithm>
#include <cmath>

namespace mizuto::render {

namespace {

// The size given to every head, spark and star sprite.
constexpr float kSquare = 10.0f;  // pixels
// One unit of the rocket's flight is a third of a scene unit.
constexpr float kUnit = 1.0f / 3.0f;

// The three colour schemes: warm gold, cool blue-violet, spring green-white.
constexpr glm::vec3 kSchemes[3] = {{1.0f, 0.75f, 0.25f}, {0.45f, 0.55f, 1.0f}, {0.5f, 1.0f, 0.55f}};

// Each channel moves by (RandomUnit - 0.5) * by and is clamped to 0..1, so a full channel can
// never go above 1.
glm::vec3 Varied(glm::vec3 base, float by, core::RandomGenerator& random) {
  glm::vec3 c;
  for (int i = 0; i < 3; ++i)
    c[i] = std::clamp(base[i] + (RandomUnit(random) - 0.5f) * by, 0.0f, 1.0f);
  return c;
}

// Spark lives start at 50 plus random.Random(50) and are counted down in frame-factor units by
// Advance.
float NewLife(core::RandomGenerator& random) {
  return 50.0f + static_cast<float>(random.Random(50));
}

}  // namespace

void Fireworks::Launch(int count, double now_ms, core::RandomGenerator& random) {
  // The count is clamped to 0..kMost, so a negative count launches nothing; Advance and Sprites
  // visit only the first count_ rockets.
  count_ = std::clamp(count, 0, kMost);
  // The rockets leave one after another, not as one volley.
  for (int i = 0; i < count_; ++i) LaunchOne(i, now_ms + i * kStaggerMs, random);
}

// Launch time, lifetime, velocity, burst shape and colour scheme are drawn afresh. Advance calls
// this again when a lifetime ends, so each rocket repeats.
void Fireworks::LaunchOne(int index, double now_ms, core::RandomGenerator& random) {
  Rocket& r = rockets_[static_cast<size_t>(index)];
  r.launch_ms = now_ms;
  r.lifetime_ms = 3000.0 + random.Random(1000);
  r.velocity = {(2.0f * RandomUnit(random) - 1.0f) / 80.0f, (RandomUnit(random) + 1.5f) / 80.0f};
  r.kind = static_cast<int>(random.Random(10));
  const glm::vec3 scheme = kSchemes[random.Random(3)];
  // Kinds 0 and 1 use the ring formula with its 0.4 offset; the rest use one offset by -0.05, so
  // their radii lie nearer zero.
  const bool ring = r.kind <= 1;
  for (int i = 0; i < kBurst; ++i) {
    const float radius = ring ? (RandomUnit(random) / 6.0f + 0.4f) / 10.0f * 1.5f
                              : (RandomUnit(random) / 10.0f - 0.05f) * 1.5f;
    const float f = static_cast<float>(i);
    Star& star = r.burst[static_cast<size_t>(i)];
    // A star's direction is fixed by its index through cos and sin of i / 10 and cos of i / 4;
    // only its length varies.
    star.direction = {std::cos(f / 10.0f) * radius, std::sin(f / 10.0f) * radius,
                      std::cos(f / 4.0f) * radius};
    star.colour = Varied(scheme, 0.7f, random);
  }
  for (Spark& s : r.trail) {
    s.offset = {0.0f, 0.0f};
    s.life = NewLife(random);
    // Sparks drift against the rocket's sideways motion at 0.7 of its speed and fall slightly.
    s.velocity = {-0.7f * r.velocity.x, -RandomUnit(random) / 20.0f - 0.001f};
    s.colour = Varied(scheme, 0.8f, random);
  }
}

glm::vec2 Fireworks::Head(int index, double t) const {
  const Rocket& r = rockets_[static_cast<size_t>(index)];
  // In this closed form the t² terms slow the climb, and y starts at -20; at t = 1000 ms, x =
  // 857.1 * vx and y = 777.8 * vy - 20.
  return {static_cast<float>((t - t * t / 7000.0) * r.velocity.x),
          static_cast<float>((t - t * t / 4500.0) * r.velocity.y - 20.0)};
}

void Fireworks::Advance(double now_ms, float frame_factor, core::RandomGenerator& random) {
  for (int i = 0; i < count_; ++i) {
    Rocket& r = rockets_[static_cast<size_t>(i)];
    // A finished rocket is relaunched at once from now and skips this frame's trail step.
    if (now_ms - r.launch_ms >= r.lifetime_ms) {
      LaunchOne(i, now_ms, random);
      continue;
    }
    // Only climbing rockets move their trail: rockets still waiting out the stagger and rockets
    // that have burst keep it frozen.
    if (now_ms < r.launch_ms || now_ms - r.launch_ms > kClimb) continue;
    for (Spark& s : r.trail) {
      s.offset += s.velocity * frame_factor;
      s.life -= frame_factor;
      // A spark whose life runs out restarts at the head with a new life.
      if (s.life <= 0.0f) {
        s.offset = {0.0f, 0.0f};
        s.life = NewLife(random);
      }
    }
  }
}

void Fireworks::Sprites(double now_ms, const glm::mat4& m, const Viewport& area,
                        std::vector<Sprite>& out) const {
  const auto add = [&](glm::vec3 at, glm::vec4 colour) {
    Sprite s;
    // A point that ProjectSprite rejects adds no sprite.
    if (!ProjectSprite(m, at, area, &s.x, &s.y)) return;
    s.size = kSquare;
    s.colour = colour;
    out.push_back(s);
  };
  for (int i = 0; i < count_; ++i) {
    const Rocket& r = rockets_[static_cast<size_t>(i)];
    const double t = now_ms - r.launch_ms;
    if (t < 0.0) continue;  // still waiting for its turn
    const glm::vec2 head = Head(i, t);
    if (t <= kClimb) {
      add({head.x * kUnit, head.y * kUnit, 0.0f}, glm::vec4(1.0f));
      for (const Spark& s : r.trail) {
        add({(head.x + s.offset.x) * kUnit, (head.y + s.offset.y) * kUnit, 0.0f},
            glm::vec4(s.colour, s.life / 100.0f));
      }
      continue;
    }
    // The burst clock starts 1000 ms after launch, and k = (u - u² / 5000) / 6 spreads the stars;
    // at u = 1000, k = 800 / 6, about 133.
    const double u = t - 1000.0;
    const float k = static_cast<float>((u - u * u / 5000.0) / 6.0);
    // Alpha falls from 1.8 by u / 1200 and is capped at 1 when drawn, so stars stay opaque until u
    // = 960 and vanish at u = 2160.
    const float alpha = static_cast<float>(1.8 - std::min(u / 1200.0, 1.8));
    if (alpha <= 0.0f) continue;
    for (const Star& star : r.burst) {
      // Depth is only a hundredth of k times the z direction, which keeps bursts close to the
      // drawing plane.
      add({(head.x + k * star.direction.x) * kUnit, (head.y + k * star.direction.y) * kUnit,
           k * star.direction.z / 100.0f},
          glm::vec4(star.colour, std::min(alpha, 1.0f)));
    }
  }
}

}  // namespace mizuto::render
