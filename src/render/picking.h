// The object under the pointer: scene points projected to the screen, hit tests on face quads.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>

#include "render/board_geometry.h"

namespace mizuto::render {

// The game area in client pixels, top-left origin.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Client pixel position of a scene point; none when it lies behind the eye.
std::optional<glm::vec2> ProjectToScreen(const glm::mat4& world_view_projection, glm::vec3 point,
                                         const Viewport& viewport);

// True when the pointer lies inside the projected quad (corners in strip order: top-left,
// top-right, bottom-left, bottom-right).
bool QuadContains(const glm::mat4& world_view_projection, const std::array<glm::vec3, 4>& quad,
                  const Viewport& viewport, glm::vec2 pointer);

// The topmost layout tile whose face contains the pointer: layers 5 down to 1, tiles in
// ascending number within a layer; 0 when none.
int PickTile(const BoardGeometry& geometry, const glm::mat4& world_view_projection,
             const Viewport& viewport, glm::vec2 pointer);

// Screen position of the centre of a tile's face; none when the tile is not in the geometry.
std::optional<glm::vec2> TileFaceCentre(const BoardGeometry& geometry, int tile,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

// The first box of the list whose front face contains the pointer; -1 when none. The grid
// games pass their cells in the order they want them tested.
int PickBox(std::span<const TileBox> boxes, const SceneFactors& factors,
            const glm::mat4& world_view_projection, const Viewport& viewport, glm::vec2 pointer);

}  // namespace mizuto::render
