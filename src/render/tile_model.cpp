// A rounded box as a swept sphere whose quarters are pushed apart: R slices from the front pole to
// the back pole, each a ring of 16 points, the rings joined into one strip.
#include "render/tile_model.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <numbers>

namespace mizuto::render {

namespace {

struct Shape {
  float flat_xy;  // half extent of the flat part of the face
  float radius_xy;
  float flat_z;  // half extent of the flat part of the sides, along the sweep
  float radius_z;
};

Shape ShapeOf(int resolution, bool go_3d) {
  // The coarse models cut their corners more, so their flat part reaches further out.
  const float flat = resolution == 5 ? 3.18f : resolution == 10 ? 3.17f : 3.0f;
  const float half_depth = ModelHalfDepth(go_3d);
  const float sweep = go_3d ? 2.15f : 1.0f;
  const float flat_z = half_depth * sweep / (sweep + 1.0f);
  return {flat, kModelHalfWidth - flat, flat_z, half_depth - flat_z};
}

int FaceSlices(int resolution) {
  switch (resolution) {
    case 5:
      return 2;
    case 10:
      return 4;
    case 15:
      return 7;
    case 30:
      return 14;
    default:
      return 29;
  }
}

float Sign(float v) {
  return v >= -1e-5f ? 1.0f : -1.0f;
}

// Point i of ring k; the pole rings shrink to the centre of the face and of the back.
LitVertex RingPoint(int k, int i, int resolution, const Shape& s) {
  const float phi = std::numbers::pi_v<float> * static_cast<float>(k) / resolution;
  const float psi = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i % 15) / 15.0f;
  const float sp = std::sin(phi), cp = std::cos(phi);
  const float ux = sp * std::cos(psi), uy = sp * std::sin(psi), uz = -cp;
  const float push = (k == 0 || k == resolution) ? 0.0f : 1.0f;
  LitVertex v{};
  v.x = push * Sign(std::cos(psi)) * s.flat_xy + s.radius_xy * ux;
  v.y = push * Sign(std::sin(psi)) * s.flat_xy + s.radius_xy * uy;
  v.z = (cp > 1e-5f ? -1.0f : 1.0f) * s.flat_z + s.radius_z * uz;
  glm::vec3 n{ux / s.radius_xy, uy / s.radius_xy, uz / s.radius_z};
  n = glm::normalize(n);
  v.nx = -n.x;
  v.ny = -n.y;
  v.nz = -n.z;
  return v;
}

}  // namespace

bool IsModelResolution(int resolution) {
  return std::find(std::begin(kModelResolutions), std::end(kModelResolutions), resolution) !=
         std::end(kModelResolutions);
}

ModelSpans SpansOf(int resolution) {
  if (!IsModelResolution(resolution)) return {};
  const int p = FaceSlices(resolution);
  return {p * kModelSliceVertices, (p + 1) * kModelSliceVertices, resolution * kModelSliceVertices};
}

float ModelHalfDepth(bool go_3d) {
  // 0.75 · DepthScale deep once scaled by an eighth.
  return go_3d ? 3.0f : 0.3f;
}

TileModel BuildTileModel(int resolution, bool go_3d) {
  TileModel model;
  model.resolution = resolution;
  model.go_3d = go_3d;
  if (!IsModelResolution(resolution)) return model;
  model.spans = SpansOf(resolution);
  const Shape shape = ShapeOf(resolution, go_3d);
  model.vertices.reserve(static_cast<std::size_t>(model.spans.vertex_count));
  for (int k = 0; k < resolution; ++k) {
    for (int i = 0; i < kModelRingPoints; ++i) {
      model.vertices.push_back(RingPoint(k, i, resolution, shape));
      model.vertices.push_back(RingPoint(k + 1, i, resolution, shape));
    }
  }
  // The sampled rings stop short of the ideal outline by a little, and not evenly on both
  // sides; stretch each side onto the exact extent so the tiles meet their neighbours, keeping
  // the centre of the face where it is.
  glm::vec3 lo(0.0f), hi(0.0f);
  for (const LitVertex& v : model.vertices) {
    lo = glm::min(lo, glm::vec3(v.x, v.y, v.z));
    hi = glm::max(hi, glm::vec3(v.x, v.y, v.z));
  }
  const glm::vec3 half(kModelHalfWidth, kModelHalfWidth, ModelHalfDepth(go_3d));
  const auto stretch = [](float c, float low, float high, float h) {
    return c >= 0.0f ? c * h / high : c * h / -low;
  };
  const int band_start = model.spans.face_end, band_end = model.spans.band_end;
  for (std::size_t n = 0; n < model.vertices.size(); ++n) {
    LitVertex& v = model.vertices[n];
    v.x = stretch(v.x, lo.x, hi.x, half.x);
    v.y = stretch(v.y, lo.y, hi.y, half.y);
    v.z = stretch(v.z, lo.z, hi.z, half.z);
    const int index = static_cast<int>(n);
    if (index >= band_start && index < band_end) {
      // The band runs around the tile's sides: the texture goes around it and across the depth.
      v.u = static_cast<float>((index - band_start) / 2) / (kModelRingPoints - 1);
      v.v = (v.z + half.z) / (2.0f * half.z);
    } else {
      // Face and back take the picture straight on.
      v.u = (v.x + half.x) / (2.0f * half.x);
      v.v = (half.y - v.y) / (2.0f * half.y);
    }
  }
  return model;
}

glm::vec3 ModelScale(const SceneFactors& f, float spin_scale) {
  return glm::vec3(0.125f, 0.125f * f.tile_aspect, 0.125f) * spin_scale;
}

glm::vec3 ModelOffset(glm::vec3 centre, const SceneFactors& f, bool go_3d) {
  return {centre.x, centre.y, centre.z - (go_3d ? 0.02f : 0.1f) * f.depth_scale};
}

}  // namespace mizuto::render
