// What the pointer designates in the grid games: a Clicks or Slider cell, a Kumika cell or pair.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "render/grid_boards.h"
#include "render/picking.h"

namespace mizuto::render {

struct GridCell {
  int column = 0;
  int row = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Where the pointer's ray meets the plane at scene depth z; none when it runs parallel.
std::optional<glm::vec2> PointerOnPlane(const glm::mat4& world_view_projection,
                                        const Viewport& viewport, glm::vec2 pointer, float z);

// Clicks: the cell holding a tile whose face contains the pointer.
std::optional<GridCell> PickClicksCell(const ClicksGrid& grid, const SceneFactors& f,
                                       const glm::mat4& world_view_projection,
                                       const Viewport& viewport, glm::vec2 pointer);

// Slider: the cell whose face contains the pointer, occupied cells tested before holes.
std::optional<GridCell> PickSliderCell(const SliderGrid& grid, const SceneFactors& f, bool go_3d,
                                       bool emphasize_3d, const glm::mat4& world_view_projection,
                                       const Viewport& viewport, glm::vec2 pointer);

// Kumika, column from the left and row from the bottom, both 1..8.
struct KumikaPair {
  GridCell first;
  GridCell second;
  friend bool operator==(const KumikaPair&, const KumikaPair&) = default;
};
// The cell under the pointer (the drag option); none off the board.
std::optional<GridCell> PickKumikaCell(const SceneFactors& f,
                                       const glm::mat4& world_view_projection,
                                       const Viewport& viewport, glm::vec2 pointer);
// Without the drag option: the pair sharing the edge nearest the pointer. The middle of a cell
// designates nothing, and neither does an edge of the board.
std::optional<KumikaPair> PickKumikaPair(const SceneFactors& f,
                                         const glm::mat4& world_view_projection,
                                         const Viewport& viewport, glm::vec2 pointer);

// The same on the board plane, in units of cells: (1, 1) is the centre of the bottom-left cell.
std::optional<GridCell> KumikaCellAt(glm::vec2 cells);
std::optional<KumikaPair> KumikaPairAt(glm::vec2 cells);

}  // namespace mizuto::render
