// The effect presets and the rules that tie the tile model to the other options.
#include "render/render_options.h"

#include <gtest/gtest.h>

namespace mizuto::render {
namespace {

// Sets exactly the six flags that EnableAllEffects and DisableAllEffects are expected to switch.
RenderOptions AllOn() {
  RenderOptions o;
  o.fully_textured = o.anti_aliased = o.animations = o.high_resolution = o.shadows =
      o.highlight_current = true;
  return o;
}

TEST(RenderOptionsTest, NiceChecksTheSixItemsAndFollowsTheMouseOnlyFromNormal) {
  RenderOptions o;
  o.colored_layers = true;
  o.platform = true;
  // Nice sets the six flags, leaves colored_layers and platform as they were, and moves
  // contemplation from its default to kFollowSlow.
  const RenderOptions nice = EnableAllEffects(o);
  RenderOptions expected = AllOn();
  expected.colored_layers = true;
  expected.platform = true;
  expected.contemplation = Contemplation::kFollowSlow;
  EXPECT_EQ(nice, expected);

  // A contemplation other than the default is kept as it is.
  o.contemplation = Contemplation::kRotate;
  EXPECT_EQ(EnableAllEffects(o).contemplation, Contemplation::kRotate);
}

TEST(RenderOptionsTest, FastUnchecksTheSameItemsAndResetsContemplationAndEffect) {
  RenderOptions o = AllOn();
  o.contemplation = Contemplation::kFollowFast;
  o.effect = SpecialEffect::kEnvironmentMapping;
  o.platform = true;
  o.model_resolution = 30;
  // Fast returns the defaults everywhere except platform and model_resolution, so all six flags,
  // contemplation and effect are reset.
  RenderOptions expected;
  expected.platform = true;
  expected.model_resolution = 30;
  EXPECT_EQ(DisableAllEffects(o), expected);
  // Fast then Nice ends where Nice alone starts from Normal.
  EXPECT_EQ(EnableAllEffects(DisableAllEffects(o)).contemplation, Contemplation::kFollowSlow);
}

TEST(RenderOptionsTest, ModelsAndCubesOfferTheirOwnEffectItems) {
  struct Case {
    int resolution;
    bool cube_maps;
    SpecialEffect before;
    SpecialEffect after;
    EffectItems items;
  };
  // Models drop bump emboss and keep environment mapping; cubes drop cube mapping and keep bump
  // emboss; a resolution of 7 is not accepted and becomes cubes.
  const Case cases[] = {
      {30, true, SpecialEffect::kBumpEmboss, SpecialEffect::kNone, {false, false, true}},
      {5, false, SpecialEffect::kBumpEmboss, SpecialEffect::kNone, {false, false, false}},
      {60,
       true,
       SpecialEffect::kEnvironmentMapping,
       SpecialEffect::kEnvironmentMapping,
       {false, false, true}},
      {kSimpleCubes, true, SpecialEffect::kCubeMapping, SpecialEffect::kNone, {true, true, false}},
      {kSimpleCubes,
       true,
       SpecialEffect::kBumpEmboss,
       SpecialEffect::kBumpEmboss,
       {true, true, false}},
      {7, true, SpecialEffect::kCubeMapping, SpecialEffect::kNone, {true, true, false}},
  };
  for (const Case& c : cases) {
    RenderOptions o;
    o.effect = c.before;
    o.emphasize_3d = true;
    const RenderOptions chosen = ChooseTileModel(o, c.resolution, c.cube_maps);
    EXPECT_EQ(chosen.effect, c.after) << c.resolution;
    // Only the resolution 7 is replaced; every other resolution is kept as given.
    EXPECT_EQ(chosen.model_resolution, c.resolution == 7 ? kSimpleCubes : c.resolution);
    // Choosing a model must leave the emphasis setting untouched.
    EXPECT_TRUE(chosen.emphasize_3d) << "kept for when the cubes come back";
    EXPECT_EQ(AvailableEffectItems(chosen.model_resolution, c.cube_maps), c.items) << c.resolution;
  }
}

TEST(RenderOptionsTest, StoredModelNumbersMapToResolutionsBothWays) {
  // 1 low, 2 medium, 3 high, 4 highest, 5 lowest: the lowest was added last.
  const int resolutions[] = {kSimpleCubes, 10, 15, 30, 60, 5};
  // Stored numbers 0 to 5 map to cubes, 10, 15, 30, 60 and 5, and back again; a number outside
  // that range reads as cubes.
  for (int stored = 0; stored <= 5; ++stored) {
    EXPECT_EQ(ResolutionOfStoredModel(stored), resolutions[stored]);
    EXPECT_EQ(StoredModelOfResolution(resolutions[stored]), stored);
  }
  EXPECT_EQ(ResolutionOfStoredModel(-1), kSimpleCubes);
  EXPECT_EQ(ResolutionOfStoredModel(6), kSimpleCubes);
}

TEST(RenderOptionsTest, ViewAndFaceSizeFollowTheOptions) {
  RenderOptions o;
  o.model_resolution = 15;
  o.emphasize_3d = true;
  // An emphasized model gives no emphasis shift unless the last argument is set, which lifts it to
  // 0.2, as the grid-game case does in the scene factors.
  const ViewSettings view = ViewOf(o, true, false);
  EXPECT_FALSE(view.SimpleCubes());
  EXPECT_EQ(EmphasisShift(view), 0.0f);
  EXPECT_EQ(EmphasisShift(ViewOf(o, true, true)), 0.2f);
  EXPECT_FALSE(HighResolutionFaces(o));
  // kBumpEmbm turns on high-resolution faces even though high_resolution is off.
  o.effect = SpecialEffect::kBumpEmbm;
  EXPECT_TRUE(HighResolutionFaces(o));
  EXPECT_FALSE(TileBordersEnabled(o));
}

TEST(RenderOptionsTest, FaceTexturesFollowTheLabelAndSizeOptions) {
  struct Case {
    bool romanized, large, high_resolution;
    SpecialEffect effect;
    FaceTextureOptions expected;
  };
  // The second field follows romanized and the third follows large numerals; the first is set by
  // high resolution or by environment mapping, but not by cube mapping; the fourth stays false in
  // every case here.
  const Case cases[] = {
      {false, false, false, SpecialEffect::kNone, {false, false, false, false}},
      {true, false, false, SpecialEffect::kNone, {false, true, false, false}},
      {true, true, false, SpecialEffect::kCubeMapping, {false, true, true, false}},
      {false, true, true, SpecialEffect::kNone, {true, false, true, false}},
      {false, false, false, SpecialEffect::kEnvironmentMapping, {true, false, false, false}},
  };
  for (const Case& c : cases) {
    RenderOptions o;
    o.romanized = c.romanized;
    o.large_numerals = c.large;
    o.high_resolution = c.high_resolution;
    o.effect = c.effect;
    EXPECT_EQ(FaceOptionsOf(o), c.expected)
        << c.romanized << c.large << c.high_resolution << static_cast<int>(c.effect);
  }
}

}  // namespace
}  // namespace mizuto::render
