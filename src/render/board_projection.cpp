// The projection table of layout boards.
#include "render/board_projection.h"

namespace mizuto::render {

glm::vec3 BoardToScene(float x, float y, float z, const SceneFactors& f, bool realistic_in_2d) {
  const float a = f.tile_aspect;
  const float d = f.depth_scale;
  if (realistic_in_2d) {
    const float sx = (x + 0.4f * z - 17.0f) / 2.0f;
    return {sx, (10.0f - y) * a / 2.0f + 0.27f * z - 0.25f, sx / 20.0f - 3.75f * (z - 1.0f) * d};
  }
  const float e = f.emphasis_shift;
  return {(x + 2.0f * e * z - 17.0f) / 2.0f, (10.0f - y) * a / 2.0f + e * z,
          -0.75f * (z - 1.0f) * d};
}

TileBox LayoutTileBox(int x, int y, int z, const SceneFactors& f, bool realistic_in_2d) {
  return {BoardToScene(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), f,
                       realistic_in_2d),
          {0.5f, 0.5f * f.tile_aspect, 0.375f * f.depth_scale}};
}

BoxCorners MakeBoxCorners(const TileBox& box, const SceneFactors& f) {
  const glm::vec3 c = box.centre;
  const glm::vec3 h = box.half;
  // The tiny extra slide keeps squeezed backs from sharing the exact outline of their fronts.
  const float s = f.depth_scale != 1.0f ? 0.001f : 0.0f;
  const float e = f.emphasis_shift;
  const glm::vec3 shift{s - e, -s - e, 0.0f};
  BoxCorners corners;
  const float left = c.x - h.x, right = c.x + h.x, top = c.y + h.y, bottom = c.y - h.y;
  corners.front = {glm::vec3{left, top, c.z - h.z}, glm::vec3{right, top, c.z - h.z},
                   glm::vec3{left, bottom, c.z - h.z}, glm::vec3{right, bottom, c.z - h.z}};
  for (int i = 0; i < 4; ++i) {
    corners.back[i] = corners.front[i] + shift;
    corners.back[i].z = c.z + h.z;
  }
  return corners;
}

float HighlightDepth(int z, const SceneFactors& f) {
  return -((static_cast<float>(z) - 1.0f) * 0.75f + 0.37f) * f.depth_scale;
}

}  // namespace mizuto::render
