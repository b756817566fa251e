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

namespace mizuto::render {

// Client position of a cell's face centre; none for a look without cells.
std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

}  // namespace mizuto::render
