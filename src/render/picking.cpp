// Hit tests in screen space, so picking agrees with what perspective actually drew.
#include "render/picking.h"

#include <glm/vec4.hpp>

namespace mizuto::render {

namespace {

// The sign tells which side of the line a→b p lies on; 0 means on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

std::array<glm::vec3, 4> FaceQuad(const BoardGeometry& g, int tile) {
  // Each tile owns kFaceVertices face vertices, tile 1 first. The first four are taken as the quad
  // corners in strip order.
  const LitVertex2* v = &g.faces[(tile - 1) * kFaceVertices];
  return {glm::vec3{v[0].x, v[0].y, v[0].z}, glm::vec3{v[1].x, v[1].y, v[1].z},
          glm::vec3{v[2].x, v[2].y, v[2].z}, glm::vec3{v[3].x, v[3].y, v[3].z}};
}

}  // namespace

std::optional<glm::vec2> ProjectToScreen(const glm::mat4& m, glm::vec3 point,
                                         const Viewport& viewport) {
  const glm::vec4 clip = m * glm::vec4(point, 1.0f);
  // A w at or near zero, or negative, means the point is at or behind the eye.
  if (clip.w <= 1e-6f) return std::nullopt;
  const float nx = clip.x / clip.w, ny = clip.y / clip.w;
  // The y axis is flipped because client pixels grow downward; for example, NDC (0, 0) lands on
  // the viewport's centre.
  return glm::vec2{viewport.x + (nx + 1.0f) * 0.5f * viewport.width,
                   viewport.y + (1.0f - ny) * 0.5f * viewport.height};
}

bool QuadContains(const glm::mat4& m, const std::array<glm::vec3, 4>& quad,
                  const Viewport& viewport, glm::vec2 pointer) {
  // Walk the outline in order: top-left, top-right, bottom-right, bottom-left.
  std::array<glm::vec2, 4> s;
  // Strip order 0, 1, 2, 3 is TL, TR, BL, BR; visiting 0, 1, 3, 2 walks the outline.
  const int order[4] = {0, 1, 3, 2};
  for (int i = 0; i < 4; ++i) {
    const auto p = ProjectToScreen(m, quad[order[i]], viewport);
    // One corner behind the eye makes the whole quad a miss.
    if (!p) return false;
    s[i] = *p;
  }
  // Convex outline: inside when the pointer is on the same side of every edge, whichever way
  // the outline winds (a board turned around shows its faces mirrored).
  bool any_positive = false, any_negative = false;
  for (int i = 0; i < 4; ++i) {
    const float c = Cross(s[i], s[(i + 1) % 4], pointer);
    any_positive |= c > 0.0f;
    any_negative |= c < 0.0f;
  }
  // A pointer exactly on an edge gives c = 0, which counts as neither side, so edges count as
  // inside.
  return !(any_positive && any_negative);
}

int PickTile(const BoardGeometry& g, const glm::mat4& m, const Viewport& viewport,
             glm::vec2 pointer) {
  // Top layer first, so a tile stacked above another wins the hit.
  for (int z = core::kBoardLayers; z >= 1; --z) {
    for (int t = 1; t <= core::kMaxTiles; ++t) {
      const TileGeometry& tile = g.tiles[t];
      if (!tile.present || tile.layer != z) continue;
      if (QuadContains(m, FaceQuad(g, t), viewport, pointer)) return t;
    }
  }
  // 0 cannot be a tile, since tile numbers start at 1.
  return 0;
}

std::optional<glm::vec2> TileFaceCentre(const BoardGeometry& g, int tile, const glm::mat4& m,
                                        const Viewport& viewport) {
  // Out-of-range numbers and removed tiles give no position.
  if (tile < 1 || tile > core::kMaxTiles || !g.tiles[tile].present) return std::nullopt;
  const auto q = FaceQuad(g, tile);
  return ProjectToScreen(m, (q[0] + q[1] + q[2] + q[3]) * 0.25f, viewport);
}

int PickBox(std::span<const TileBox> boxes, const SceneFactors& factors, const glm::mat4& m,
            const Viewport& viewport, glm::vec2 pointer) {
  // The first match wins, so the caller's order decides which overlapping box is picked.
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (QuadContains(m, MakeBoxCorners(boxes[i], factors).front, viewport, pointer)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace mizuto::render
