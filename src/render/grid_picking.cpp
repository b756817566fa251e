/*
 * Maps a pointer position to a grid cell, in one of two ways chosen by the geometry. For faces
 * picking, each cell's box is tested in turn with PickBox: occupied cells first, then holes. For
 * plane picking, PointerOnPlane casts the pointer's ray onto the plane of the cells' fronts.
 * PlaneCells then turns the hit into fractional cell coordinates, which PlaneCellAt rounds to a
 * cell. PickGridPair uses the same coordinates to choose a cell and the neighbour the pointer
 * leans toward, with a dead zone around the centre.
 */
#include "render/grid_picking.h"

#include <cmath>
#include <glm/matrix.hpp>

namespace mizuto::render {

namespace {

// Cells are numbered from 1; column or row 0 lies off the board.
bool OnBoard(GridCell cell, int columns, int rows) {
  return cell.column >= 1 && cell.column <= columns && cell.row >= 1 && cell.row <= rows;
}

// The pointer on the plane of the cells' fronts, in cells.
std::optional<glm::vec2> PlaneCells(const games::GridLook& look, const SceneFactors& f,
                                    const glm::mat4& m, const Viewport& viewport,
                                    glm::vec2 pointer) {
  const games::GridGeometry& g = *look.geometry;
  // Cell (0, 0) without lean is the origin. Dividing the offset by each axis step puts cell c's
  // centre at c; for example step 1 and a hit 3.4 to the right of the origin gives 3.4.
  const TileBox origin = GridCellBox(g, 0.0f, 0.0f, false, f, 0.0f);
  const auto p = PointerOnPlane(m, viewport, pointer, origin.centre.z - origin.half.z);
  if (!p) return std::nullopt;
  return glm::vec2((p->x - origin.centre.x) / g.x.step, (p->y - origin.centre.y) / g.y.step);
}

std::optional<GridCell> PickByFaces(const games::GridLook& look, const SceneFactors& f, float lean,
                                    const glm::mat4& m, const Viewport& viewport,
                                    glm::vec2 pointer) {
  const games::GridGeometry& g = *look.geometry;
  // Occupied cells are tested before holes, so a piece's box hit by the pointer wins over a hole's
  // box under the same point. Within each pass the first hit, by column and then by row, is
  // returned.
  for (const bool holes : {false, true}) {
    if (holes && !g.holes) break;
    for (int c = 1; c <= look.columns; ++c) {
      for (int r = 1; r <= look.rows; ++r) {
        const bool hole = look.at(c, r) == 0;
        if (hole != holes) continue;
        const TileBox box =
            GridCellBox(g, static_cast<float>(c), static_cast<float>(r), hole, f, lean);
        // PickBox is given a single box, so 0 is the index of that box being hit.
        if (PickBox({&box, 1}, f, m, viewport, pointer) == 0) return GridCell{c, r};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<glm::vec2> PointerOnPlane(const glm::mat4& m, const Viewport& viewport,
                                        glm::vec2 pointer, float z) {
  // A viewport with no area would divide by zero below.
  if (viewport.width <= 0 || viewport.height <= 0) return std::nullopt;
  // Client pixels become normalized device coordinates, with y flipped because client y grows
  // downward; the viewport's centre maps to (0, 0).
  const float nx = (pointer.x - viewport.x) / viewport.width * 2.0f - 1.0f;
  const float ny = 1.0f - (pointer.y - viewport.y) / viewport.height * 2.0f;
  const glm::mat4 inverse = glm::inverse(m);
  // The pointer's ray runs from the near plane (z -1) to the far plane (z 1). Both points are
  // unprojected and divided by w to undo the perspective. The line through them is then cut at the
  // wanted z.
  glm::vec4 a = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
  glm::vec4 b = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
  a /= a.w;
  b /= b.w;
  const float dz = b.z - a.z;
  // A ray nearly parallel to the plane has no usable crossing. t itself is not limited to 0..1.
  if (std::fabs(dz) < 1e-9f) return std::nullopt;
  const float t = (z - a.z) / dz;
  return glm::vec2(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

std::optional<GridCell> PickGridCell(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                                     bool emphasize_3d, const glm::mat4& m,
                                     const Viewport& viewport, glm::vec2 pointer) {
  if (look.geometry == nullptr) return std::nullopt;
  switch (look.geometry->picking) {
    case games::GridPicking::kFaces:
      return PickByFaces(look, f, GridLean(go_3d, emphasize_3d), m, viewport, pointer);
    case games::GridPicking::kPlane: {
      const auto cells = PlaneCells(look, f, m, viewport, pointer);
      return cells ? PlaneCellAt(*cells, look.columns, look.rows) : std::nullopt;
    }
    case games::GridPicking::kNone:
      break;
  }
  return std::nullopt;
}

std::optional<std::pair<GridCell, GridCell>> PickGridPair(const games::GridLook& look,
                                                          const SceneFactors& f, const glm::mat4& m,
                                                          const Viewport& viewport,
                                                          glm::vec2 pointer) {
  if (look.geometry == nullptr || look.geometry->picking != games::GridPicking::kPlane) {
    return std::nullopt;
  }
  const auto cells = PlaneCells(look, f, m, viewport, pointer);
  if (!cells) return std::nullopt;
  return PlanePairAt(*cells, look.columns, look.rows, look.geometry->pair_dead_zone);
}

// lround rounds halves away from zero, so 2.5 becomes cell 3. Coordinates that round outside
// 1..columns or 1..rows give none.
std::optional<GridCell> PlaneCellAt(glm::vec2 cells, int columns, int rows) {
  const GridCell cell{static_cast<int>(std::lround(cells.x)),
                      static_cast<int>(std::lround(cells.y))};
  if (!OnBoard(cell, columns, rows)) return std::nullopt;
  return cell;
}

// Example: cells (3.4, 5.1) with dead_zone 0.25 gives cell (3, 5), dx 0.4 and dy 0.1. dx is
// larger, so the pair is (3, 5) and (4, 5). At (3.1, 5.2) both offsets are inside the dead zone,
// so there is none. When the offsets are equal the column wins, and a neighbour off the board
// gives none.
std::optional<std::pair<GridCell, GridCell>> PlanePairAt(glm::vec2 cells, int columns, int rows,
                                                         float dead_zone) {
  const auto cell = PlaneCellAt(cells, columns, rows);
  if (!cell) return std::nullopt;
  const float dx = cells.x - static_cast<float>(cell->column);
  const float dy = cells.y - static_cast<float>(cell->row);
  if (std::fabs(dx) < dead_zone && std::fabs(dy) < dead_zone) return std::nullopt;
  GridCell other = *cell;
  if (std::fabs(dx) >= std::fabs(dy)) {
    other.column += dx > 0 ? 1 : -1;
  } else {
    other.row += dy > 0 ? 1 : -1;
  }
  if (!OnBoard(other, columns, rows)) return std::nullopt;
  return std::pair{*cell, other};
}

}  // namespace mizuto::render
