// The effects' own rules: the spark pool's slots and lifetime, the fireworks' clock, which
// background a frame shows, the shapes behind the 3D backgrounds, and the effect pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "render/background_renderer.h"
#include "render/effect_pictures.h"
#include "render/fireworks.h"
#include "render/gl_texture.h"
#include "render/particles.h"

namespace mizuto::render {
namespace {

// These tests exercise the effects as plain data, with no drawing. ParticlePool and Fireworks are
// fed a seeded RandomGenerator, so each run draws the same sparks, and they are projected into
// sprites through one fixed perspective view over an 800 by 600 area. The background choice and
// the background texture side are pure functions of their flags. The sphere and box vertices and
// the effect pictures are built as arrays and pictures that can be inspected directly. Time enters
// the sparks as a frame factor counted in reference frames, and enters the fireworks as
// milliseconds.
const Viewport kArea{0, 0, 800, 600};
// A plain view of the scene from 20 units in front.
glm::mat4 View() {
  glm::mat4 m = glm::perspective(0.8f, 4.0f / 3.0f, 0.1f, 100.0f);
  // The camera stands 20 units back on the axis, so the scene origin projects to the middle of
  // kArea, at (400, 300).
  return m * glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -20));
}

TEST(ParticlePoolTest, EmissionTakesFreeSlotsAndAFullPoolDropsTheSparkAlone) {
  ParticlePool pool;
  core::RandomGenerator random(7);
  // Fill the pool to two below kSlots. One more spark then fills the last slot the pool will use.
  for (int i = 0; i < ParticlePool::kSlots - 2; ++i) pool.Emit({0, 0, 0}, random);
  EXPECT_EQ(pool.Count(), ParticlePool::kSlots - 2);
  pool.Emit({1, 0, 0}, random);
  EXPECT_EQ(pool.Count(), ParticlePool::kSlots - 1) << "249 sparks live at most";
  std::vector<Sprite> before;
  pool.Sprites(View(), kArea, before);
  // A snapshot of the generator's state: if the dropped emission drew any random number, the state
  // would differ.
  const std::uint32_t draws = random.state();
  pool.Emit({2, 0, 0}, random);
  EXPECT_EQ(pool.Count(), ParticlePool::kSlots - 1);
  EXPECT_EQ(random.state(), draws) << "a dropped spark draws nothing";
  std::vector<Sprite> after;
  pool.Sprites(View(), kArea, after);
  ASSERT_EQ(after.size(), before.size());
  // Identical sprite positions show that the full pool overwrote none of its live sparks.
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].x, before[i].x);
}

TEST(ParticlePoolTest, SparksShrinkAndDieAfterTheSameTimeAtAnyFrameRate) {
  // 0.09375 of age at 0.5 / 300 per reference frame: 56.25 frames, about 0.68 s.
  for (const float factor : {0.5f, 1.0f, 3.0f}) {
    SCOPED_TRACE(factor);
    ParticlePool pool;
    core::RandomGenerator random(3);
    pool.Emit({0, 0, 0}, random);
    std::vector<Sprite> born;
    pool.Sprites(View(), kArea, born);
    ASSERT_EQ(born.size(), 1u);
    // A new spark starts at 16 pixels, the size the spreading test later expects every aged spark
    // to be below.
    EXPECT_FLOAT_EQ(born[0].size, 16.0f);
    float frames = 0.0f;
    while (pool.alive()) {
      pool.Advance(factor);
      frames += factor;
    }
    // The last Advance may overshoot the death point by up to one step, so the tolerance is one
    // frame factor.
    EXPECT_NEAR(frames, 56.25f, factor);
    EXPECT_EQ(pool.Count(), 0);
    std::vector<Sprite> none;
    pool.Sprites(View(), kArea, none);
    EXPECT_TRUE(none.empty()) << "no pass is drawn once the pool is empty";
  }
}

TEST(ParticlePoolTest, ASparkSpreadsAroundItsOriginAndFalls) {
  ParticlePool pool;
  core::RandomGenerator random(11);
  for (int i = 0; i < 40; ++i) pool.Emit({0, 0, 0}, random);
  // 40 reference frames is well under the 56.25-frame lifetime, so all 40 sparks are still alive.
  for (int i = 0; i < 40; ++i) pool.Advance(1.0f);
  std::vector<Sprite> sprites;
  pool.Sprites(View(), kArea, sprites);
  ASSERT_EQ(sprites.size(), 40u);
  float left = 1e9f, right = -1e9f, lowest = -1e9f;
  for (const Sprite& s : sprites) {
    left = std::min(left, s.x);
    right = std::max(right, s.x);
    lowest = std::max(lowest, s.y);
    EXPECT_LT(s.size, 16.0f);
  }
  EXPECT_LT(left, 400.0f);
  EXPECT_GT(right, 400.0f);
  // Screen y grows downward here, so the largest y belongs to the lowest spark, and it lies below
  // the origin's 300.
  EXPECT_GT(lowest, 300.0f) << "they fall below where they started";
}

TEST(FireworksTest, RocketsClimbBurstFadeAndClimbAgain) {
  Fireworks fireworks;
  core::RandomGenerator random(5);
  // Ten rockets, with the first leaving at 1000 ms.
  fireworks.Launch(10, 1000.0, random);
  ASSERT_EQ(fireworks.count(), 10);
  const auto sprites_at = [&](double now) {
    std::vector<Sprite> out;
    fireworks.Sprites(now, View(), kArea, out);
    return out;
  };
  // The rockets leave one after another; each shows a head and 16 sparks while it climbs, 128
  // stars once it has burst, and nothing 2160 ms into the burst.
  const auto expected_at = [&](double now) {
    // This recomputes the expected sprite count from each rocket's own launch time: the climb
    // lasts 0 to 999 ms, and the burst runs until 2160 ms after 1000.
    size_t n = 0;
    for (int i = 0; i < fireworks.count(); ++i) {
      const double t = now - fireworks.launch_ms(i);
      if (t >= 0 && t <= 999) n += 1 + Fireworks::kTrail;
      if (t > 999 && t - 1000 < 2160) n += Fireworks::kBurst;
    }
    return n;
  };
  EXPECT_EQ(fireworks.launch_ms(1) - fireworks.launch_ms(0), Fireworks::kStaggerMs);
  EXPECT_EQ(sprites_at(1100.0).size(), 1u + Fireworks::kTrail) << "only the first has left";
  for (const double now : {1500.0, 2500.0, 3300.0, 4100.0}) {
    EXPECT_EQ(sprites_at(now).size(), expected_at(now)) << now;
  }
  std::vector<Sprite> burst;
  Fireworks single;
  single.Launch(1, 0.0, random);
  // At 960 ms into the burst, all kBurst stars are still fully opaque. At 2160 ms none remain.
  single.Sprites(1000.0 + 960.0, View(), kArea, burst);
  ASSERT_EQ(burst.size(), static_cast<size_t>(Fireworks::kBurst));
  for (const Sprite& s : burst) EXPECT_FLOAT_EQ(s.colour.a, 1.0f) << "opaque until 960 ms";
  burst.clear();
  single.Sprites(1000.0 + 2160.0, View(), kArea, burst);
  EXPECT_TRUE(burst.empty());
  // The rocket rises from below the board: its head climbs while it flies.
  EXPECT_LT(fireworks.Head(0, 0.0).y, fireworks.Head(0, 900.0).y);
  // Each rocket is launched again once its lifetime is over, whatever the frame rate.
  std::vector<double> first_launches;
  for (int i = 0; i < fireworks.count(); ++i) first_launches.push_back(fireworks.launch_ms(i));
  double now = 1000.0;
  // Lifetimes are below 4000 ms, so by 4000 ms after the last first launch every rocket has been
  // relaunched.
  const double all_relaunched = first_launches.back() + 4000.0;
  while (now <= all_relaunched) {
    fireworks.Advance(now, 2.5f, random);
    // A frame factor of 2.5 at 83 reference frames per second advances the clock by about 30.1 ms
    // per step.
    now += 2.5 * 1000.0 / 83.0;
  }
  for (int i = 0; i < fireworks.count(); ++i) {
    // A relaunch comes one lifetime after the first launch, and every lifetime lies between 3000
    // and 4000 ms.
    EXPECT_GE(fireworks.launch_ms(i), first_launches[static_cast<size_t>(i)] + 3000.0);
    EXPECT_GE(fireworks.lifetime_ms(i), 3000.0);
    EXPECT_LT(fireworks.lifetime_ms(i), 4000.0);
  }
  // Launching zero rockets leaves nothing active.
  fireworks.Launch(0, now, random);
  EXPECT_FALSE(fireworks.active());
}

TEST(BackgroundChoiceTest, TheFrameShowsTheCheckedBackgroundOnlyWhereItCan) {
  const BackgroundChoice sphere{.sphere = true};
  const BackgroundChoice sky{.texture_as_background = true, .sky_box = true};
  const BackgroundChoice none{};
  struct Case {
    BackgroundChoice checked;
    bool go_3d, software, no_game, playing;
    BackgroundType shown;
  } cases[] = {
      {sphere, true, false, false, true, BackgroundType::kSphere},
      {sky, true, false, false, true, BackgroundType::kSkyBox},
      {{.cube = true}, true, false, false, true, BackgroundType::kCube},
      {{.texture_as_background = true}, true, false, false, true, BackgroundType::kTexture},
      // Paused or no game running: the quad stands in.
      {sphere, true, false, false, false, BackgroundType::kTexture},
      // The 2D view, a device with the software rules, the start screen: the picture.
      {sphere, false, false, false, true, BackgroundType::kNormal},
      {sphere, true, true, false, true, BackgroundType::kNormal},
      {sphere, true, false, true, false, BackgroundType::kNormal},
      {none, true, false, false, true, BackgroundType::kNormal},
  };
  // The arguments are the checked choice, the 3D view, the software rules, no game, and playing.
  // Any of the 2D view, the software rules or no game falls back to kNormal, and a 3D view that is
  // not playing falls back to kTexture.
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseBackground(c.checked, c.go_3d, c.software, c.no_game, c.playing), c.shown);
  }
  // The texture side is 256, or 512 when the first flag is set, but never more than the device
  // maximum given second: with a limit of 256, 512 drops to 256.
  EXPECT_EQ(BackgroundTextureSide(false, 8192), 256);
  EXPECT_EQ(BackgroundTextureSide(true, 8192), 512);
  EXPECT_EQ(BackgroundTextureSide(true, 256), 256);
}

TEST(BackgroundShapesTest, TheSphereAndTheBoxStandAroundTheScene) {
  const std::vector<float> sphere = SphereVertices();
  // 30 by 30 quads, each made of two triangles of 6 vertices, with 5 floats per vertex: a position
  // followed by texture coordinates.
  ASSERT_EQ(sphere.size(), 30u * 30u * 6u * 5u);
  for (size_t i = 0; i < sphere.size(); i += 5) {
    // Every sphere vertex lies 20 units from the centre, and its texture coordinates stay within 0
    // to 1.
    EXPECT_NEAR(std::hypot(sphere[i], sphere[i + 1], sphere[i + 2]), 20.0f, 1e-3f);
    EXPECT_GE(sphere[i + 3], 0.0f);
    EXPECT_LE(sphere[i + 4], 1.0f);
  }
  const std::vector<float> box = BoxVertices();
  // Six faces of 6 vertices each. Every vertex is a corner at ±20, ±20, ±16.
  ASSERT_EQ(box.size(), 6u * 6u * 5u);
  for (size_t i = 0; i < box.size(); i += 5) {
    EXPECT_EQ(std::fabs(box[i]), 20.0f);
    EXPECT_EQ(std::fabs(box[i + 1]), 20.0f);
    EXPECT_EQ(std::fabs(box[i + 2]), 16.0f);
  }
}

TEST(EffectPicturesTest, TheCubeMapIsTheBackgroundBrightened) {
  ui::Picture background(4, 4);
  background.Clear(ui::Rgb(10, 100, 200));
  // A 4 by 4 picture comes out at kEffectSide. The green and blue channels saturate at 255, and
  // red rises from 10 to 202.
  const ui::Picture face = CubeMapFace(background);
  ASSERT_EQ(face.width(), kEffectSide);
  EXPECT_EQ(face.GetPixel(64, 64), ui::Rgb(202, 255, 255));
}

TEST(EffectPicturesTest, TheOffsetMapFollowsTheSlopesOfTheBumpPicture) {
  // A ramp along the rows: every pixel 2 brighter than its left neighbour.
  ui::Picture ramp(kEffectSide, kEffectSide);
  for (int y = 0; y < kEffectSide; ++y) {
    for (int x = 0; x < kEffectSide; ++x) ramp.SetPixel(x, y, ui::Rgb(0, 0, x * 2));
  }
  // The map holds two signed bytes per pixel, du then dv, in row order, which is how du and dv
  // index it.
  const std::vector<std::int8_t> map = EmbmOffsets(ramp);
  const auto du = [&](int x, int y) { return map[static_cast<size_t>((y * kEffectSide + x) * 2)]; };
  const auto dv = [&](int x, int y) {
    return map[static_cast<size_t>((y * kEffectSide + x) * 2 + 1)];
  };
  // On a ramp of 2 per column, du takes the difference across the two neighbours, 4, negated. Rows
  // are equal, so dv is 0.
  EXPECT_EQ(du(50, 10), -4);
  EXPECT_EQ(dv(50, 10), 0);
  // At x 0 the left neighbour is clamped to the pixel itself, so only one step of 2 is counted.
  EXPECT_EQ(du(0, 10), -2) << "edges clamped";
  // A pit: the steeper side alone counts.
  ui::Picture pit(kEffectSide, kEffectSide);
  // A flat field of 100 with a dip at x 21 between 110 and 96.
  pit.Clear(ui::Rgb(0, 0, 100));
  pit.SetPixel(20, 5, ui::Rgb(0, 0, 110));
  pit.SetPixel(21, 5, ui::Rgb(0, 0, 90));
  pit.SetPixel(22, 5, ui::Rgb(0, 0, 96));
  EXPECT_EQ(EmbmOffsets(pit)[static_cast<size_t>((5 * kEffectSide + 21) * 2)], 20)
      << "110 - 90 is steeper than 90 - 96";
}

TEST(EffectPicturesTest, TheEmbossLookUpMovesTowardTheLightWithinItsBounds) {
  // With no transform, the look-up shifts 0.04 toward -x. After a half turn about y, the shift
  // changes sign and shrinks to 0.03.
  EXPECT_EQ(EmbossShift(glm::mat4(1.0f)), glm::vec2(-0.04f, 0.0f));
  const glm::mat4 half_turn = glm::rotate(glm::mat4(1.0f), 3.14159265f, glm::vec3(0, 1, 0));
  EXPECT_NEAR(EmbossShift(half_turn).x, 0.03f, 1e-6f);
}

TEST(Force16Test, SixteenBitPicturesKeepFiveSixFiveBits) {
  ui::Picture p(1, 1);
  p.SetPixel(0, 0, ui::Rgb(0x87, 0x43, 0xFF));
  // Each channel keeps its top 5 or 6 bits, and those bits are repeated into the low bits. Red
  // 0x87 keeps 10000 and becomes 0x80 | 0x04 = 0x84, green 0x43 becomes 0x40 | 0x01 = 0x41, and
  // 0xFF stays 0xFF.
  EXPECT_EQ(Quantized565(p).GetPixel(0, 0), ui::Rgb(0x84, 0x41, 0xFF));
}

}  // namespace
}  // namespace mizuto::render
