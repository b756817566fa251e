// Clicks and Slider test the projected faces; Kumika's regions are found on the board plane.
#include "render/grid_picking.h"

#include <cmath>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <vector>

namespace mizuto::render {

namespace {

// Kumika cells lie 1.1 apart; the first cell's centre is at (-4.4, -3.9).
constexpr float kKumikaPitch = 1.1f;
// Within this distance of a cell's centre (in cells) no edge is designated.
constexpr float kKumikaDeadZone = 0.2f;

bool OnKumikaBoard(int c, int r) {
  return c >= 1 && c <= kKumikaSize && r >= 1 && r <= kKumikaSize;
}

std::optional<glm::vec2> KumikaCells(const SceneFactors& f, const glm::mat4& m,
                                     const Viewport& viewport, glm::vec2 pointer) {
  const TileBox first = KumikaCell(1.0f, 1.0f, f);
  const auto p = PointerOnPlane(m, viewport, pointer, first.centre.z - first.half.z);
  if (!p) return std::nullopt;
  return glm::vec2((p->x - first.centre.x) / kKumikaPitch + 1.0f,
                   (p->y - first.centre.y) / kKumikaPitch + 1.0f);
}

}  // namespace

std::optional<glm::vec2> PointerOnPlane(const glm::mat4& m, const Viewport& viewport,
                                        glm::vec2 pointer, float z) {
  if (viewport.width <= 0 || viewport.height <= 0) return std::nullopt;
  const float nx = (pointer.x - viewport.x) / viewport.width * 2.0f - 1.0f;
  const float ny = 1.0f - (pointer.y - viewport.y) / viewport.height * 2.0f;
  const glm::mat4 inverse = glm::inverse(m);
  glm::vec4 a = inverse * glm::vec4(nx, ny, -1.0f, 1.0f);
  glm::vec4 b = inverse * glm::vec4(nx, ny, 1.0f, 1.0f);
  a /= a.w;
  b /= b.w;
  const float dz = b.z - a.z;
  if (std::fabs(dz) < 1e-9f) return std::nullopt;
  const float t = (z - a.z) / dz;
  return glm::vec2(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y));
}

std::optional<GridCell> PickClicksCell(const ClicksGrid& grid, const SceneFactors& f,
                                       const glm::mat4& m, const Viewport& viewport,
                                       glm::vec2 pointer) {
  for (int c = 1; c <= kClicksColumns; ++c) {
    for (int r = 1; r <= kClicksRows; ++r) {
      if (grid[c - 1][r - 1] == 0) continue;
      const TileBox box = ClicksCell(c, r, f);
      if (PickBox({&box, 1}, f, m, viewport, pointer) == 0) return GridCell{c, r};
    }
  }
  return std::nullopt;
}

std::optional<GridCell> PickSliderCell(const SliderGrid& grid, const SceneFactors& f, bool go_3d,
                                       bool emphasize_3d, const glm::mat4& m,
                                       const Viewport& viewport, glm::vec2 pointer) {
  for (bool holes : {false, true}) {
    for (int i = 1; i <= kSliderSize; ++i) {
      for (int j = 1; j <= kSliderSize; ++j) {
        const bool hole = grid[i - 1][j - 1] == 0;
        if (hole != holes) continue;
        const TileBox box = SliderCell(i, j, hole, f, go_3d, emphasize_3d);
        if (PickBox({&box, 1}, f, m, viewport, pointer) == 0) return GridCell{i, j};
      }
    }
  }
  return std::nullopt;
}

std::optional<GridCell> KumikaCellAt(glm::vec2 cells) {
  const GridCell cell{static_cast<int>(std::lround(cells.x)),
                      static_cast<int>(std::lround(cells.y))};
  if (!OnKumikaBoard(cell.column, cell.row)) return std::nullopt;
  return cell;
}

std::optional<KumikaPair> KumikaPairAt(glm::vec2 cells) {
  const auto cell = KumikaCellAt(cells);
  if (!cell) return std::nullopt;
  const float dx = cells.x - static_cast<float>(cell->column);
  const float dy = cells.y - static_cast<float>(cell->row);
  if (std::fabs(dx) < kKumikaDeadZone && std::fabs(dy) < kKumikaDeadZone) return std::nullopt;
  GridCell other = *cell;
  if (std::fabs(dx) >= std::fabs(dy)) {
    other.column += dx > 0 ? 1 : -1;
  } else {
    other.row += dy > 0 ? 1 : -1;
  }
  if (!OnKumikaBoard(other.column, other.row)) return std::nullopt;
  return KumikaPair{*cell, other};
}

std::optional<GridCell> PickKumikaCell(const SceneFactors& f, const glm::mat4& m,
                                       const Viewport& viewport, glm::vec2 pointer) {
  const auto cells = KumikaCells(f, m, viewport, pointer);
  return cells ? KumikaCellAt(*cells) : std::nullopt;
}

std::optional<KumikaPair> PickKumikaPair(const SceneFactors& f, const glm::mat4& m,
                                         const Viewport& viewport, glm::vec2 pointer) {
  const auto cells = KumikaCells(f, m, viewport, pointer);
  return cells ? KumikaPairAt(*cells) : std::nullopt;
}

}  // namespace mizuto::render
