// Board positions to scene positions: the layout projection, tile boxes and the grid games' cells.
#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "render/scene_factors.h"

namespace mizuto::render {

// Scene position of the centre of a layout tile anchored at board cell (x, y, z). Rounded models
// in the 2D view use their own table row, which spreads the layers apart in depth.
glm::vec3 BoardToScene(float x, float y, float z, const SceneFactors& f,
                       bool realistic_in_2d = false);

// A tile's box: centre and half extents.
struct TileBox {
  glm::vec3 centre{0.0f};
  glm::vec3 half{0.5f};
};

// The box of a layout tile: one unit wide, TileAspect high, 0.75 deep (times DepthScale).
TileBox LayoutTileBox(int x, int y, int z, const SceneFactors& f, bool realistic_in_2d = false);

// Corners of a box, each face top-left, top-right, bottom-left, bottom-right as seen from the
// front. The back face slides by (s - E, -s - E): down and left, so the left and bottom sides
// face the viewer when E > 0.
struct BoxCorners {
  std::array<glm::vec3, 4> front;
  std::array<glm::vec3, 4> back;
};
BoxCorners MakeBoxCorners(const TileBox& box, const SceneFactors& f);

// Depth at which the highlight frame of a tile on layer z is laid.
float HighlightDepth(int z, const SceneFactors& f);

// Grid games. Columns and rows are counted from 1 as their games count them.
TileBox ClicksCell(int column, int row, const SceneFactors& f);
inline constexpr int kSliderCells = 9;  // across and down
// k: 1 in the 3D view without "Emphasize 3D effect" (a slight lean of the lower rows), else 0.
TileBox SliderCell(int i, int j, bool hole, const SceneFactors& f, bool go_3d, bool emphasize_3d);
// The marble plate behind the cells, covering all of them with a margin.
TileBox SliderBackPlate(const SceneFactors& f, bool go_3d, bool emphasize_3d);
TileBox HashiraPiece(float px, float py, const SceneFactors& f);
enum class HashiraFramePart { kTop, kBottom, kLeft, kRight };
TileBox HashiraFrame(HashiraFramePart part, const SceneFactors& f);
// Where Kumika's cell (a from the left, b from the bottom) settles; its tiles move toward it.
TileBox KumikaCell(float a, float b, const SceneFactors& f);

}  // namespace mizuto::render
