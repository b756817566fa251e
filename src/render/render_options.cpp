// The presets touch the same six items; the model rules keep the effects that fit the model.
#include "render/render_options.h"

#include "render/tile_model.h"

namespace mizuto::render {

namespace {

// Both presets set these six flags, only in opposite directions.
void SetPresetItems(RenderOptions& o, bool on) {
  o.fully_textured = on;
  o.anti_aliased = on;
  o.animations = on;
  o.high_resolution = on;
  o.shadows = on;
  o.highlight_current = on;
}

}  // namespace

RenderOptions EnableAllEffects(RenderOptions o) {
  SetPresetItems(o, true);
  // Only the normal mode is upgraded; any other contemplation choice is kept.
  if (o.contemplation == Contemplation::kNormal) o.contemplation = Contemplation::kFollowSlow;
  return o;
}

RenderOptions DisableAllEffects(RenderOptions o) {
  SetPresetItems(o, false);
  // Unlike enabling, disabling also resets contemplation and the special effect.
  o.contemplation = Contemplation::kNormal;
  o.effect = SpecialEffect::kNone;
  return o;
}

EffectItems AvailableEffectItems(int model_resolution, bool cube_maps_supported) {
  const bool model = IsModelResolution(model_resolution);
  // The first two items exist only without a tile model; cube mapping needs both a model and
  // driver support.
  return {!model, !model, model && cube_maps_supported};
}

RenderOptions ChooseTileModel(RenderOptions o, int resolution, bool cube_maps_supported) {
  // An unknown resolution falls back to simple cubes.
  o.model_resolution = IsModelResolution(resolution) ? resolution : kSimpleCubes;
  const EffectItems items = AvailableEffectItems(o.model_resolution, cube_maps_supported);
  // An effect the chosen model cannot offer is switched off rather than kept hidden.
  if ((o.effect == SpecialEffect::kBumpEmboss && !items.emboss) ||
      (o.effect == SpecialEffect::kCubeMapping && !items.cube_mapping)) {
    o.effect = SpecialEffect::kNone;
  }
  return o;
}

// The stored numbers 1..5 name low, medium, high, highest and, added last, lowest.
constexpr int kResolutionOfStored[] = {10, 15, 30, 60, 5};

int ResolutionOfStoredModel(int high_polygon) {
  // Anything outside 1..5 falls back to simple cubes; for example, 3 gives 30 and 5 gives 5.
  if (high_polygon < 1 || high_polygon > 5) return kSimpleCubes;
  return kResolutionOfStored[high_polygon - 1];
}

// This is the inverse lookup; it returns 0 for any resolution not in the table.
int StoredModelOfResolution(int resolution) {
  for (int i = 0; i < 5; ++i) {
    if (kResolutionOfStored[i] == resolution) return i + 1;
  }
  return 0;
}

ViewSettings ViewOf(const RenderOptions& o, bool go_3d, bool grid_game) {
  return {go_3d, o.emphasize_3d, o.model_resolution, grid_game};
}

bool HighResolutionFaces(const RenderOptions& o) {
  // These two effects force high-resolution faces even when the option itself is off.
  return o.high_resolution || o.effect == SpecialEffect::kEnvironmentMapping ||
         o.effect == SpecialEffect::kBumpEmbm;
}

FaceTextureOptions FaceOptionsOf(const RenderOptions& o) {
  FaceTextureOptions face;
  face.high_resolution = HighResolutionFaces(o);
  face.romanized = o.romanized;
  face.large_numerals = o.large_numerals;
  return face;
}

}  // namespace mizuto::render
