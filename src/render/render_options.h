// The 3D options of the menu as one value, the two effect presets and the rules that tie the
// tile model to the other items.
#pragma once

#include "render/camera.h"
#include "render/face_textures.h"
#include "render/scene_factors.h"

namespace mizuto::render {

enum class BorderKind { kDefault, kMarble, kIvory };

// The "Special Effects" radio items.
enum class SpecialEffect { kNone, kCubeMapping, kEnvironmentMapping, kBumpEmbm, kBumpEmboss };

struct RenderOptions {
  int model_resolution = kSimpleCubes;  // 1, or 5, 10, 15, 30, 60
  bool fully_textured = false;          // "Fully Textured 3D Tiles"
  BorderKind border = BorderKind::kDefault;
  bool anti_aliased = false;
  bool high_resolution = false;
  bool emphasize_3d = false;
  bool colored_layers = false;
  bool animations = false;  // "Enable Animations"
  bool shadows = false;     // "Enable Shadows"
  bool highlight_current = false;
  bool platform = false;  // "Show Platform"
  Contemplation contemplation = Contemplation::kNormal;
  bool camera_based = false;  // "Camera-based"
  SpecialEffect effect = SpecialEffect::kNone;
  bool romanized = false;       // "Show Romanized Tilesets"
  bool large_numerals = false;  // "Large Numerals and Letters"
  bool operator==(const RenderOptions&) const = default;
};

// "Tile Borders" can be chosen only while the tiles are fully textured.
inline bool TileBordersEnabled(const RenderOptions& o) {
  return o.fully_textured;
}

// "Enable all effects (Nice)" and "Disable all effects (Fast)". Both ask for the device objects
// to be rebuilt.
RenderOptions EnableAllEffects(RenderOptions options);
RenderOptions DisableAllEffects(RenderOptions options);

// Which effect items can be chosen: a model leaves no room for "Emphasize 3D effect" and the
// Emboss effect but allows cube mapping where the device has cube maps; simple cubes the reverse.
struct EffectItems {
  bool emphasize_3d = true;
  bool emboss = true;
  bool cube_mapping = false;
  bool operator==(const EffectItems&) const = default;
};
EffectItems AvailableEffectItems(int model_resolution, bool cube_maps_supported);

// A "Realistic Tiles" item (1 for simple cubes); an effect that is no longer available falls
// back to "None".
RenderOptions ChooseTileModel(RenderOptions options, int resolution, bool cube_maps_supported);

// The stored HighPolygon value (0 simple cubes, 1..5 the models) and the resolution it names.
int ResolutionOfStoredModel(int high_polygon);
int StoredModelOfResolution(int resolution);

// The view settings of the scene for these options.
ViewSettings ViewOf(const RenderOptions& options, bool go_3d, bool grid_game);

// The texture size of the faces: 128 with high resolution or the effects that need detail.
bool HighResolutionFaces(const RenderOptions& options);

// How the face textures are cut from the tile set for these options.
FaceTextureOptions FaceOptionsOf(const RenderOptions& options);

}  // namespace mizuto::render
