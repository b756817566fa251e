// What the pointer designates on a grid game's board: a cell by the projected faces, or a cell
// or a pair of neighbours on the board's plane, as the game's look asks.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <utility>

#include "games/game.h"
#include "render/grid_boards.h"
#include "render/picking.h"

namespace mizuto::render {

using games::GridCell;

// Where the pointer's ray meets the plane at scene depth z; none when it runs parallel.
std::optional<glm::vec2> PointerOnPlane(const glm::mat4& world_view_projection,
                                        const Viewport& viewport, glm::vec2 pointer, float z);

// Faces: the cell holding a piece whose face contains the pointer, the holes tested after the
// pieces. Plane: the cell under the pointer. None for a board played with keys alone.
std::optional<GridCell> PickGridCell(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                                     bool emphasize_3d, const glm::mat4& world_view_projection,
                                     const Viewport& viewport, glm::vec2 pointer);

// Plane boards only: the pair sharing the edge nearest the pointer. The middle of a cell
// designates nothing, and neither does an edge of the board.
std::optional<std::pair<GridCell, GridCell>> PickGridPair(const games::GridLook& look,
                                                          const SceneFactors& f,
                                                          const glm::mat4& world_view_projection,
                                                          const Viewport& viewport,
                                                          glm::vec2 pointer);

// The same on the board plane, in units of cells ((1, 1) the centre of the first cell), for a
// board of columns x rows.
std::optional<GridCell> PlaneCellAt(glm::vec2 cells, int columns, int rows);
std::optional<std::pair<GridCell, GridCell>> PlanePairAt(glm::vec2 cells, int columns, int rows,
                                                         float dead_zone);

}  // namespace mizuto::render
