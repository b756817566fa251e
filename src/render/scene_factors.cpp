// Scene factors from the view settings, the game area and the tile-set cells.
#include "render/scene_factors.h"

#include <algorithm>

namespace mizuto::render {

float DepthScale(const ViewSettings& view) {
  return view.go_3d ? 1.0f : 0.1f;
}

float EmphasisShift(const ViewSettings& view) {
  if (!view.go_3d) return 0.17f;
  if (!view.emphasize_3d) return 0.0f;
  // Rounded models carry their own relief; the grid games keep the shift with them too.
  if (!view.SimpleCubes() && !view.grid_game) return 0.0f;
  return 0.2f;
}

float TileAspect(int area_width, int area_height, int cell_width, int cell_height) {
  const float area = static_cast<float>(area_width) / static_cast<float>(std::max(area_height, 1));
  const float cell = cell_width > 1 ? static_cast<float>(cell_height) / cell_width : 1.25f;
  return area / 1.33f * cell;
}

SceneFactors ComputeSceneFactors(const ViewSettings& view, int area_width, int area_height,
                                 int cell_width, int cell_height) {
  return {DepthScale(view), EmphasisShift(view),
          TileAspect(area_width, area_height, cell_width, cell_height)};
}

}  // namespace mizuto::render
