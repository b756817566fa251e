#include "render/grid_look.h"

namespace mizuto::render {

std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  if (look.geometry == nullptr || look.geometry->picking == games::GridPicking::kNone) {
    return std::nullopt;
  }
  const bool hole = look.geometry->holes && look.at(cell.column, cell.row) == 0;
  const TileBox box =
      GridCellBox(*look.geometry, static_cast<float>(cell.column), static_cast<float>(cell.row),
                  hole, f, GridLean(go_3d, emphasize_3d));
  return ProjectToScreen(world_view_projection, box.centre - glm::vec3(0, 0, box.half.z), viewport);
}

}  // namespace mizuto::render
