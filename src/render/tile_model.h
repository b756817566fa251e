// The shared rounded tile model of "Realistic Tiles": one triangle strip, built once per
// resolution and view, drawn for every tile with its own offset.
#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "render/scene_factors.h"
#include "render/vertex_formats.h"

namespace mizuto::render {

inline constexpr int kModelRingPoints = 16;  // profile points per ring, the last closing it
inline constexpr int kModelSliceVertices = 2 * kModelRingPoints;

// The resolutions of the model items; kSimpleCubes keeps the boxes.
inline constexpr int kModelResolutions[] = {5, 10, 15, 30, 60};

// True for 5, 10, 15, 30 and 60.
bool IsModelResolution(int resolution);

// The three texture spans of the strip, as vertex starts: [0, face_end) wears the tile's face,
// [face_end, band_end) the border, [band_end, vertex_count) the border too ("Ivory" puts the
// Default texture there).
struct ModelSpans {
  int face_end = 0;
  int band_end = 0;
  int vertex_count = 0;
};
ModelSpans SpansOf(int resolution);

// The model eight times a tile's size: x and y within ±4, z within ±3 (±0.3 in the 2D view),
// front at -z. Normals point into the tile, as the boxes' do.
struct TileModel {
  int resolution = 0;
  bool go_3d = true;
  ModelSpans spans;
  std::vector<LitVertex> vertices;
};
// Empty for a resolution that is not a model's.
TileModel BuildTileModel(int resolution, bool go_3d);

// Half extents of the model in its own units.
inline constexpr float kModelHalfWidth = 4.0f;
float ModelHalfDepth(bool go_3d);

// Scale of the model for a tile: an eighth, TileAspect high; spin_scale shrinks it during the
// shuffle spin.
glm::vec3 ModelScale(const SceneFactors& f, float spin_scale = 1.0f);
// Where a tile's model sits: its box centre pulled a little toward the viewer.
glm::vec3 ModelOffset(glm::vec3 centre, const SceneFactors& f, bool go_3d);

}  // namespace mizuto::render
