// The projection table of layout boards and the cell table of the grid games.
#include "render/board_projection.h"

namespace mizuto::render {

// Each board cell is half a tile: a step of 2 in x moves one unit. Example with E = 0,
// non-realistic: (17, 10, 1) maps to (0, 0, 0). In the realistic row the same cell gives (0.2,
// 0.02, 0.01).
glm::vec3 BoardToScene(float x, float y, float z, const SceneFactors& f, bool realistic_in_2d) {
  const float a = f.tile_aspect;
  const float d = f.depth_scale;
  // In the realistic row each layer lies 3.75 × depth scale deeper, five times the usual 0.75.
  // Depth also drifts slightly with x (sx / 20).
  if (realistic_in_2d) {
    const float sx = (x + 0.4f * z - 17.0f) / 2.0f;
    return {sx, (10.0f - y) * a / 2.0f + 0.27f * z - 0.25f, sx / 20.0f - 3.75f * (z - 1.0f) * d};
  }
  const float e = f.emphasis_shift;
  // The emphasis shift moves each layer up and to the right by E per layer.
  return {(x + 2.0f * e * z - 17.0f) / 2.0f, (10.0f - y) * a / 2.0f + e * z,
          -0.75f * (z - 1.0f) * d};
}

TileBox LayoutTileBox(int x, int y, int z, const SceneFactors& f, bool realistic_in_2d) {
  // Half extents 0.5, 0.5 × aspect and 0.375 × depth scale give a box one unit wide and 0.75 deep.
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
  // Each back corner copies its front corner, slides in x and y only, and then takes the far depth
  // c.z + h.z.
  for (int i = 0; i < 4; ++i) {
    corners.back[i] = corners.front[i] + shift;
    corners.back[i].z = c.z + h.z;
  }
  return corners;
}

// On layer 1 with depth scale 1 this gives -0.37. That is 0.005 off the front face at -0.375 of a
// non-realistic tile; the frame is drawn with the depth test off.
float HighlightDepth(int z, const SceneFactors& f) {
  return -((static_cast<float>(z) - 1.0f) * 0.75f + 0.37f) * f.depth_scale;
}

// Columns step 0.8 and rows step 0.825 (0.625 × 1.32), with rows going downward. With E = 0, cell
// (1, 1) centres at (-6.9, 4.6).
TileBox ClicksCell(int column, int row, const SceneFactors& f) {
  const float e = f.emphasis_shift;
  return {{0.8f * column + e - 7.7f, 0.625f * (8.68f + 4.0f * e / 3.0f - 1.32f * row), 0.0f},
          {0.4f, 0.4125f, 0.2475f * f.depth_scale}};
}

TileBox SliderCell(int i, int j, bool hole, const SceneFactors& f, bool go_3d, bool emphasize_3d) {
  const float e = f.emphasis_shift;
  // k only lowers each row by a further 0.07.
  const float k = go_3d && !emphasize_3d ? 1.0f : 0.0f;
  // The hole cell sits at z 0.5; every other cell sits at 0. Cells step 0.8 both ways, with j
  // going downward.
  return {{0.8f * i + 2.0f * e - 4.0f, 3.75f + 4.0f * e / 3.0f - 0.8f * j - 0.07f * k,
           hole ? 0.5f : 0.0f},
          {0.4f, 0.4f, 0.33f * f.depth_scale}};
}

TileBox SliderBackPlate(const SceneFactors& f, bool go_3d, bool emphasize_3d) {
  // Around the cells from the first to the last with a margin. Lying behind them, the plate is
  // drawn smaller by the 3D view's perspective: its margin is wider there.
  const TileBox first = SliderCell(1, 1, false, f, go_3d, emphasize_3d);
  // Example with E = 0 and k = 0 in 2D: the first cell centres at (-3.2, 2.95) and the last at
  // (3.2, -3.45). A 0.15 margin gives a plate centred at (0, -0.25) with half extents 3.75 by
  // 3.75.
  const TileBox last = SliderCell(kSliderCells, kSliderCells, false, f, go_3d, emphasize_3d);
  const float margin = go_3d ? 0.45f : 0.15f;
  const float left = first.centre.x - first.half.x - margin;
  const float right = last.centre.x + last.half.x + margin;
  const float top = first.centre.y + first.half.y + margin;
  const float bottom = last.centre.y - last.half.y - margin;
  // The plate's centre lies deeper than the unraised cells at z 0, and deeper still in the 3D
  // view.
  return {{(left + right) / 2.0f, (top + bottom) / 2.0f, go_3d ? 0.65f : 0.11f},
          {(right - left) / 2.0f, (top - bottom) / 2.0f, 0.33f * f.depth_scale}};
}

TileBox HashiraPiece(float px, float py, const SceneFactors& f) {
  const float e = f.emphasis_shift;
  // px is scaled by 0.025; py is offset by 22 and divided by 32 before the row step of 1.32.
  return {{0.025f * px + e - 2.0f,
           0.625f * (10.0f + 4.0f * e / 3.0f - 1.32f * (py - 22.0f) / 32.0f) - 2.5f, 0.0f},
          {0.4f, 0.4125f, 0.2475f * f.depth_scale}};
}

TileBox HashiraFrame(HashiraFramePart part, const SceneFactors& f) {
  const float e = f.emphasis_shift;
  const float d = 0.3f * f.depth_scale;
  switch (part) {
    case HashiraFramePart::kTop:
      return {{e, e + 5.25f, 0.0f}, {3.3f, 0.5f, d}};
    case HashiraFramePart::kBottom:
      return {{e, e - 5.7f, 0.0f}, {3.3f, 0.5f, d}};
    case HashiraFramePart::kLeft:
      return {{e - 2.9f, e - 0.24f, 0.0f}, {0.4f, 5.0f, d}};
    // kRight falls through to the return after the switch, as does any other value.
    case HashiraFramePart::kRight:
      break;
  }
  return {{e + 2.9f, e - 0.24f, 0.0f}, {0.4f, 5.0f, d}};
}

TileBox KumikaCell(float a, float b, const SceneFactors& f) {
  // The step is 1.1 both ways and there is no emphasis shift. Cell (1, 1) centres at (-4.4, -3.9).
  return {{(a - 1.0f) * 1.1f - 4.4f, (b - 1.0f) * 1.1f - 3.9f, 0.0f},
          {0.51f, 0.51f, 0.33f * f.depth_scale}};
}

}  // namespace mizuto::render
