// The three scene factors that turn board positions into scene positions: depth, emphasis, aspect.
#pragma once

namespace mizuto::render {

// The tile model menu: simple cubes, or a rounded model at a resolution of 5, 10, 15, 30 or 60.
inline constexpr int kSimpleCubes = 1;

// What the factors depend on besides the window and the tile set.
struct ViewSettings {
  bool go_3d = false;         // "Go 3D !!"; off is the 2D view
  bool emphasize_3d = false;  // "Emphasize 3D effect"
  int model_resolution = kSimpleCubes;
  bool grid_game = false;  // Clicks, Slider, Hashira or Kumika is being played

  bool SimpleCubes() const { return model_resolution <= kSimpleCubes; }
};

struct SceneFactors {
  float depth_scale = 0.1f;
  float emphasis_shift = 0.17f;
  float tile_aspect = 1.25f;
};

// 1 in the 3D view; the 2D view squeezes depth to a tenth.
float DepthScale(const ViewSettings& view);

// How far each layer slides up and right (and box backs down and left).
float EmphasisShift(const ViewSettings& view);

// Height of a tile over its width in scene units. The projection is fixed at 4:3, so the game
// area's own shape is folded in here; cells of zero or one pixel width fall back to 1.25.
float TileAspect(int area_width, int area_height, int cell_width, int cell_height);

SceneFactors ComputeSceneFactors(const ViewSettings& view, int area_width, int area_height,
                                 int cell_width, int cell_height);

}  // namespace mizuto::render
