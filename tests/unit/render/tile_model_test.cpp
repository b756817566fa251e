// The shared rounded model: its size, its texture spans, and the tile it makes once scaled.
#include "render/tile_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>

namespace mizuto::render {
namespace {

// For every listed resolution, face_slices equals (resolution - 1) / 2 in integer division, e.g.
// 15 gives 7.
struct SpanCase {
  int resolution;
  int face_slices;  // slices before the band
};
const SpanCase kSpans[] = {{5, 2}, {10, 4}, {15, 7}, {30, 14}, {60, 29}};

// The bounds start inverted, so the first vertex sets both corners through min and max.
struct Bounds {
  glm::vec3 lo{1e9f};
  glm::vec3 hi{-1e9f};
};

// Covers the half-open vertex range [first, end).
Bounds BoundsOf(const TileModel& m, int first, int end) {
  Bounds b;
  for (int i = first; i < end; ++i) {
    const LitVertex& v = m.vertices[i];
    b.lo = glm::min(b.lo, glm::vec3(v.x, v.y, v.z));
    b.hi = glm::max(b.hi, glm::vec3(v.x, v.y, v.z));
  }
  return b;
}

// Each slice holds 32 vertices, and the band is exactly one slice. Worked for resolution 15: 480
// vertices, the face ends at 7 * 32 = 224, the band at 256, and the back runs from 256 to 480.
TEST(TileModelTest, EveryResolutionHas32VerticesPerSliceAndItsFaceAndBandStarts) {
  for (const SpanCase& c : kSpans) {
    for (bool go_3d : {false, true}) {
      const TileModel m = BuildTileModel(c.resolution, go_3d);
      EXPECT_EQ(static_cast<int>(m.vertices.size()), c.resolution * 32) << c.resolution;
      EXPECT_EQ(m.spans.vertex_count, c.resolution * 32);
      EXPECT_EQ(m.spans.face_end, c.face_slices * 32) << c.resolution;
      EXPECT_EQ(m.spans.band_end, (c.face_slices + 1) * 32) << c.resolution;
    }
  }
}

// Only the resolutions in kSpans build a model; any other value, including 0 and 1, gives no
// vertices and zero-length spans.
TEST(TileModelTest, SimpleCubesAndUnknownResolutionsBuildNoModel) {
  for (int r : {0, 1, 6, 20, 61}) {
    EXPECT_TRUE(BuildTileModel(r, true).vertices.empty()) << r;
    EXPECT_EQ(SpansOf(r).vertex_count, 0) << r;
    EXPECT_FALSE(IsModelResolution(r)) << r;
  }
}

// The raw model's extent times ModelScale must come out as one tile wide, tile_aspect high and
// 0.75 * depth_scale deep, for both factor sets. Each dimension is checked separately.
TEST(TileModelTest, ScaledModelIsExactlyOneTileWideTileAspectHighAndThreeQuartersDeep) {
  const SceneFactors factors3d{1.0f, 0.0f, 1.3f};
  const SceneFactors factors2d{0.1f, 0.17f, 1.3f};
  for (const SpanCase& c : kSpans) {
    for (bool go_3d : {false, true}) {
      const SceneFactors& f = go_3d ? factors3d : factors2d;
      const TileModel m = BuildTileModel(c.resolution, go_3d);
      const Bounds b = BoundsOf(m, 0, m.spans.vertex_count);
      const glm::vec3 size = (b.hi - b.lo) * ModelScale(f);
      EXPECT_NEAR(size.x, 1.0f, 1e-4f) << c.resolution;
      EXPECT_NEAR(size.y, f.tile_aspect, 1e-4f) << c.resolution;
      EXPECT_NEAR(size.z, 0.75f * f.depth_scale, 1e-4f) << c.resolution;
      // Centred on the tile, so the offset alone places it.
      EXPECT_NEAR(b.lo.x + b.hi.x, 0.0f, 1e-4f);
      EXPECT_NEAR(b.lo.y + b.hi.y, 0.0f, 1e-4f);
      EXPECT_NEAR(b.lo.z + b.hi.z, 0.0f, 1e-4f);
    }
  }
}

// In model space the face's vertices have z <= 0 (toward the viewer) and the back's have z >= 0.
// The band slice between them is not checked.
TEST(TileModelTest, FaceSpanLiesInFrontAndBackSpanBehind) {
  for (const SpanCase& c : kSpans) {
    const TileModel m = BuildTileModel(c.resolution, true);
    EXPECT_LE(BoundsOf(m, 0, m.spans.face_end).hi.z, 0.0f) << c.resolution;
    EXPECT_GE(BoundsOf(m, m.spans.band_end, m.spans.vertex_count).lo.z, 0.0f) << c.resolution;
    // The face reaches the tile's outline, so the face texture covers the whole front.
    const Bounds face = BoundsOf(m, 0, m.spans.face_end);
    // The face spans more than 7 raw units across x.
    EXPECT_GT(face.hi.x - face.lo.x, 7.0f) << c.resolution;
  }
}

// Vertex 0 is the front centre, at z -3 with normal +z and texture coordinate (0.5, 0.5). Every
// normal must have unit length and a non-positive dot product with its position.
TEST(TileModelTest, FrontCentreFacesTheViewerWithAnInwardNormalAndTheMiddleOfTheFace) {
  for (const SpanCase& c : kSpans) {
    const TileModel m = BuildTileModel(c.resolution, true);
    const LitVertex& centre = m.vertices[0];
    EXPECT_NEAR(centre.x, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-4f);
    EXPECT_NEAR(centre.z, -3.0f, 1e-4f);
    EXPECT_NEAR(centre.nz, 1.0f, 1e-4f);
    EXPECT_NEAR(centre.u, 0.5f, 1e-4f);
    EXPECT_NEAR(centre.v, 0.5f, 1e-4f);
    for (const LitVertex& v : m.vertices) {
      ASSERT_NEAR(glm::length(glm::vec3(v.nx, v.ny, v.nz)), 1.0f, 1e-4f);
      // Inward: the normal points back toward the centre of the tile.
      ASSERT_LE(v.x * v.nx + v.y * v.ny + v.z * v.nz, 1e-4f);
    }
  }
}

// The last vertex of each slice repeats the first vertex of the next, so consecutive slices can be
// drawn as one continuous strip.
TEST(TileModelTest, SlicesJoinWithoutGapsSoOneStripDrawsTheWholeTile) {
  const TileModel m = BuildTileModel(15, true);
  for (int slice = 1; slice < 15; ++slice) {
    const LitVertex& end = m.vertices[slice * 32 - 1];  // last point of the previous far ring
    const LitVertex& start = m.vertices[slice * 32];    // first point of the same ring
    EXPECT_NEAR(end.x, start.x, 1e-4f);
    EXPECT_NEAR(end.y, start.y, 1e-4f);
    EXPECT_NEAR(end.z, start.z, 1e-4f);
  }
}

// From a box centre z of 3, the model moves to 2.98 in 3D and to 2.99 flat. With depth 1.25 and
// the extra factor 0.5, the y scale is 0.125 * 1.25 * 0.5 = 0.078125.
TEST(TileModelTest, ModelSitsSlightlyBeforeTheBoxCentre) {
  const SceneFactors f{1.0f, 0.0f, 1.25f};
  EXPECT_FLOAT_EQ(ModelOffset({1, 2, 3}, f, true).z, 2.98f);
  const SceneFactors flat{0.1f, 0.17f, 1.25f};
  EXPECT_FLOAT_EQ(ModelOffset({1, 2, 3}, flat, false).z, 2.99f);
  EXPECT_FLOAT_EQ(ModelScale(f, 0.5f).y, 0.125f * 1.25f * 0.5f);
}

}  // namespace
}  // namespace mizuto::render
