#include "render/grid_look.h"

#include "render/grid_picking.h"

namespace mizuto::render {

namespace {

ClicksGrid WallOf(const games::GridLook& look) {
  ClicksGrid grid{};
  for (int c = 1; c <= kClicksColumns && c <= look.columns; ++c) {
    for (int r = 1; r <= kClicksRows && r <= look.rows; ++r) grid[c - 1][r - 1] = look.at(c, r);
  }
  return grid;
}

}  // namespace

GridBoard GridBoardOf(const games::GridLook& look, const SceneFactors& f) {
  switch (look.projection) {
    case games::GridProjection::kWall:
      return ClicksBoard(WallOf(look), f);
    case games::GridProjection::kNone:
      break;
  }
  return {};
}

std::optional<games::GridCell> PickGridCell(const games::GridLook& look, const SceneFactors& f,
                                            const glm::mat4& world_view_projection,
                                            const Viewport& viewport, glm::vec2 pointer) {
  switch (look.projection) {
    case games::GridProjection::kWall:
      if (const auto cell =
              PickClicksCell(WallOf(look), f, world_view_projection, viewport, pointer)) {
        return games::GridCell{cell->column, cell->row};
      }
      return std::nullopt;
    case games::GridProjection::kNone:
      break;
  }
  return std::nullopt;
}

std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  switch (look.projection) {
    case games::GridProjection::kWall: {
      const TileBox box = ClicksCell(cell.column, cell.row, f);
      return ProjectToScreen(world_view_projection, box.centre - glm::vec3(0, 0, box.half.z),
                             viewport);
    }
    case games::GridProjection::kNone:
      break;
  }
  return std::nullopt;
}

}  // namespace mizuto::render
