// A grid game's look, as the game describes it, turned into boxes and picked by the pointer
// through the numbers of its geometry.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>

#include "games/game.h"
#include "render/grid_boards.h"
#include "render/grid_picking.h"
#include "render/picking.h"
#include "ui/picture.h"

namespace mizuto::render {

// Client position of a cell's face centre; none for a look without cells.
std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

// The client pixels every box of a grid board covers, with a pixel to spare for the edges
// smoothing; none when no box is in front of the eye.
std::optional<ui::Rect> GridBoardBounds(const GridBoard& board, const SceneFactors& f,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

// The client pixels where two boards of one grid differ: where either draws a box the other
// does not hold alike. An empty rectangle when they are alike; none when a changed box is not
// in front of the eye.
std::optional<ui::Rect> GridBoardChange(const GridBoard& before, const GridBoard& now,
                                        const SceneFactors& f,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

}  // namespace mizuto::render
