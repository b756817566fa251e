// The static tile geometry of a layout board, built on the CPU from the board and the view.
#pragma once

#include <array>
#include <vector>

#include "core/board.h"
#include "render/board_projection.h"
#include "render/vertex_formats.h"

namespace mizuto::render {

inline constexpr int kFaceVertices = 4;  // a strip: top-left, top-right, bottom-left, bottom-right
inline constexpr int kBoxVertices =
    36;  // front, back, right, left, top, bottom; two triangles each
inline constexpr int kBoxBackFirst = 6;  // the back face's six vertices follow the front's

struct GeometryOptions {
  SceneFactors factors;
  bool go_3d = false;
  bool simple_cubes = true;
  bool spinning = false;    // the shuffle spin: every side shows, no shadows
  float spin_angle = 0.0f;  // radians about each tile's vertical axis
  bool shadows = true;
  // Tiles drawn elsewhere: the removal pair and the editor's cursor tile.
  std::array<int, 3> excluded{};
};

// A run of vertices in one of the per-layer lists.
struct Range {
  int first = 0;
  int count = 0;
};

struct TileGeometry {
  bool present = false;      // on the board and not excluded
  bool face_hidden = false;  // culled: covered by the tile above
  int layer = 0;
  glm::vec3 centre{0.0f};
};

struct BoardGeometry {
  // Indexed by tile number - 1.
  std::array<LitVertex2, core::kMaxTiles * kFaceVertices> faces{};
  std::array<LitVertex2, core::kMaxTiles * kBoxVertices> boxes{};
  std::array<TileGeometry, core::kMaxTiles + 1> tiles{};  // entry 0 unused
  // Per layer 1..5 (index 0 unused): the visible sides, and the shadows falling on that layer.
  std::vector<LitVertex> sides;
  std::array<Range, core::kBoardLayers + 1> side_ranges{};
  std::vector<ColourVertex> shadows;
  std::array<Range, core::kBoardLayers + 1> shadow_ranges{};
};

// Rebuilds every list from the board. Tiles whose anchor lies outside the play area are left
// out, so a damaged position table never reads outside the grid.
void BuildBoardGeometry(const core::Board& board, const GeometryOptions& options,
                        BoardGeometry& out);

// The six faces of a box in the 40-byte layout, turned by angle about its vertical axis and
// rolled by roll about the viewing axis. Used for the static boxes and the removal pair.
void WriteBox(const TileBox& box, const SceneFactors& f, float angle, float roll, LitVertex2* out36,
              LitVertex2* face_out4);

// Shadow colour: black at 30 % (the fade multiplies it further when drawn).
inline constexpr std::uint32_t kShadowColour = 0x4D000000;

}  // namespace mizuto::render
