// Logo coordinates grow with the length of each edge, so the logo keeps its shape on every side.
#include "render/platform.h"

#include <glm/vec3.hpp>

namespace mizuto::render {

namespace {

// Two triangles from corners top-left, top-right, bottom-left, bottom-right; (u, v) spans.
void Quad(LitVertex* out, glm::vec3 tl, glm::vec3 tr, glm::vec3 bl, glm::vec3 br, glm::vec3 n,
          float u, float v) {
  const auto at = [&](glm::vec3 p, float s, float t) {
    return LitVertex{p.x, p.y, p.z, n.x, n.y, n.z, s, t};
  };
  out[0] = at(tl, 0, 0);
  out[1] = at(tr, u, 0);
  out[2] = at(bl, 0, v);
  out[3] = at(bl, 0, v);
  out[4] = at(tr, u, 0);
  out[5] = at(br, u, v);
}

}  // namespace

std::array<LitVertex, kPlatformVertices> PlatformVertices() {
  const float l = kPlatformLeft, r = kPlatformRight, b = kPlatformBottom, t = kPlatformTop;
  const float f = kPlatformFront, k = kPlatformBack;
  // Texture units per scene unit on the logo faces.
  const float per = kLogoRepeats / (r - l);
  const float w = (r - l) * per, h = (t - b) * per, d = (k - f) * per;
  std::array<LitVertex, kPlatformVertices> v{};
  Quad(&v[0], {l, t, f}, {r, t, f}, {l, b, f}, {r, b, f}, {0, 0, 1}, 1, 1);
  Quad(&v[6], {r, t, k}, {l, t, k}, {r, b, k}, {l, b, k}, {0, 0, -1}, w, h);
  Quad(&v[12], {r, t, f}, {r, t, k}, {r, b, f}, {r, b, k}, {-1, 0, 0}, d, h);
  Quad(&v[18], {l, t, k}, {l, t, f}, {l, b, k}, {l, b, f}, {1, 0, 0}, d, h);
  Quad(&v[24], {l, t, k}, {r, t, k}, {l, t, f}, {r, t, f}, {0, -1, 0}, w, d);
  Quad(&v[30], {l, b, f}, {r, b, f}, {l, b, k}, {r, b, k}, {0, 1, 0}, w, d);
  return v;
}

}  // namespace mizuto::render
