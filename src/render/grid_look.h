// A grid game's look, as the game describes it, turned into boxes and picked by the pointer
// through the projection row it names.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <utility>

#include "games/game.h"
#include "render/grid_boards.h"
#include "render/picking.h"

namespace mizuto::render {

// go_3d and emphasize_3d: the view and "Emphasize 3D effect", which Slider's holes follow.
// The designated cells (what a release would act on; {0, 0} none) wear the light mark.
GridBoard GridBoardOf(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d, std::span<const games::GridCell> designated = {});

// The cell holding a piece whose face contains the pointer; none elsewhere.
std::optional<games::GridCell> PickGridCell(const games::GridLook& look, const SceneFactors& f,
                                            bool go_3d, bool emphasize_3d,
                                            const glm::mat4& world_view_projection,
                                            const Viewport& viewport, glm::vec2 pointer);

// The two neighbouring cells whose shared edge is nearest the pointer, for the games whose look
// picks pairs; none elsewhere.
std::optional<std::pair<games::GridCell, games::GridCell>> PickGridPair(
    const games::GridLook& look, const SceneFactors& f, const glm::mat4& world_view_projection,
    const Viewport& viewport, glm::vec2 pointer);

// Client position of a cell's face centre; none for a projection without cells.
std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport);

}  // namespace mizuto::render
