#include "render/model_detail.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/tile_model.h"

namespace mizuto::render {

namespace {

// The widest slice that still looks smooth, in pixels.
constexpr float kSlicePixels = 1.5f;
// The coarsest resolution whose shape is the fine models' shape.
constexpr int kSameShapeFrom = 15;

}  // namespace

int DetailedResolution(int chosen, float tile_pixels) {
  if (!IsModelResolution(chosen) || chosen <= kSameShapeFrom) return chosen;
  // The slices sweep half a turn across the rounded edge, whose radius is an eighth of the tile.
  const float edge_pixels = std::numbers::pi_v<float> * tile_pixels / 8.0f;
  const float needed = edge_pixels / kSlicePixels;
  for (const int resolution : kModelResolutions) {
    if (resolution >= kSameShapeFrom && resolution >= needed) return std::min(resolution, chosen);
  }
  return chosen;
}

float TilePixels(const glm::mat4& m, const Viewport& area) {
  const glm::vec4 a = m * glm::vec4(-0.5f, 0.0f, 0.0f, 1.0f);
  const glm::vec4 b = m * glm::vec4(0.5f, 0.0f, 0.0f, 1.0f);
  if (a.w <= 1e-6f || b.w <= 1e-6f) return 0.0f;
  const float dx = (b.x / b.w - a.x / a.w) * static_cast<float>(area.width) / 2.0f;
  const float dy = (b.y / b.w - a.y / a.w) * static_cast<float>(area.height) / 2.0f;
  return std::hypot(dx, dy);
}

}  // namespace mizuto::render
