#include "render/grid_look.h"

#include "render/grid_picking.h"
#include "render/materials.h"

namespace mizuto::render {

namespace {

ClicksGrid WallOf(const games::GridLook& look) {
  ClicksGrid grid{};
  for (int c = 1; c <= kClicksColumns && c <= look.columns; ++c) {
    for (int r = 1; r <= kClicksRows && r <= look.rows; ++r) grid[c - 1][r - 1] = look.at(c, r);
  }
  return grid;
}

SliderGrid HoleBoardOf(const games::GridLook& look) {
  SliderGrid grid{};
  for (int i = 1; i <= kSliderSize && i <= look.columns; ++i) {
    for (int j = 1; j <= kSliderSize && j <= look.rows; ++j) grid[i - 1][j - 1] = look.at(i, j);
  }
  return grid;
}

KumikaGrid SwapBoardOf(const games::GridLook& look) {
  KumikaGrid grid{};
  for (int c = 1; c <= kKumikaSize; ++c) {
    for (int r = 1; r <= kKumikaSize; ++r) {
      const auto index = static_cast<std::size_t>((c - 1) * kKumikaSize + (r - 1));
      if (static_cast<int>(index) >= look.piece_count) continue;
      const games::GridLook::Piece& piece = look.pieces[index];
      grid[c - 1][r - 1] = {static_cast<std::uint8_t>(piece.hidden ? 0 : piece.kind), piece.x,
                            piece.y};
    }
  }
  return grid;
}

TileBox CellBox(const games::GridLook& look, games::GridCell cell, const SceneFactors& f,
                bool go_3d, bool emphasize_3d) {
  if (look.projection == games::GridProjection::kSwapBoard) {
    return KumikaCell(static_cast<float>(cell.column), static_cast<float>(cell.row), f);
  }
  if (look.projection == games::GridProjection::kHoleBoard) {
    return SliderCell(cell.column, cell.row, look.at(cell.column, cell.row) == 0, f, go_3d,
                      emphasize_3d);
  }
  return ClicksCell(cell.column, cell.row, f);
}

GridBoard UnmarkedBoardOf(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                          bool emphasize_3d) {
  switch (look.projection) {
    case games::GridProjection::kWall:
      return ClicksBoard(WallOf(look), f);
    case games::GridProjection::kHoleBoard: {
      GridBoard board = SliderBoard(HoleBoardOf(look), f, go_3d, emphasize_3d);
      // The picked tile stands out of the board toward the player, and larger, which the
      // 2D view shows too.
      if (look.selected.column != 0) {
        const TileBox picked = CellBox(look, look.selected, f, go_3d, emphasize_3d);
        for (GridPiece& piece : board.pieces) {
          if (piece.box.centre != picked.centre) continue;
          piece.box.centre.z -= piece.box.half.z;
          piece.box.half.x *= 1.2f;
          piece.box.half.y *= 1.2f;
        }
      }
      return board;
    }
    case games::GridProjection::kWell: {
      std::vector<HashiraTile> tiles;
      tiles.reserve(static_cast<std::size_t>(look.piece_count));
      for (int i = 0; i < look.piece_count; ++i) {
        const games::GridLook::Piece& piece = look.pieces[static_cast<std::size_t>(i)];
        tiles.push_back({piece.x, piece.y, piece.kind, piece.hidden});
      }
      return HashiraBoard(tiles, f);
    }
    case games::GridProjection::kSwapBoard:
      return KumikaBoard(SwapBoardOf(look), f);
    case games::GridProjection::kNone:
      break;
  }
  return {};
}

}  // namespace

GridBoard GridBoardOf(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d, std::span<const games::GridCell> designated) {
  GridBoard board = UnmarkedBoardOf(look, f, go_3d, emphasize_3d);
  for (const games::GridCell cell : designated) {
    if (cell.column == 0 || look.projection == games::GridProjection::kWell) continue;
    const TileBox box = CellBox(look, cell, f, go_3d, emphasize_3d);
    for (GridPiece& piece : board.pieces) {
      const glm::vec3 d = piece.box.centre - box.centre;
      if (d.x * d.x + d.y * d.y < 0.01f) piece.material = kOpponentMaterial;
    }
  }
  return board;
}

std::optional<games::GridCell> PickGridCell(const games::GridLook& look, const SceneFactors& f,
                                            bool go_3d, bool emphasize_3d,
                                            const glm::mat4& world_view_projection,
                                            const Viewport& viewport, glm::vec2 pointer) {
  std::optional<GridCell> cell;
  switch (look.projection) {
    case games::GridProjection::kWall:
      cell = PickClicksCell(WallOf(look), f, world_view_projection, viewport, pointer);
      break;
    case games::GridProjection::kHoleBoard:
      cell = PickSliderCell(HoleBoardOf(look), f, go_3d, emphasize_3d, world_view_projection,
                            viewport, pointer);
      break;
    case games::GridProjection::kSwapBoard:
      cell = PickKumikaCell(f, world_view_projection, viewport, pointer);
      break;
    case games::GridProjection::kWell:  // played with keys alone
    case games::GridProjection::kNone:
      break;
  }
  if (!cell) return std::nullopt;
  return games::GridCell{cell->column, cell->row};
}

std::optional<std::pair<games::GridCell, games::GridCell>> PickGridPair(
    const games::GridLook& look, const SceneFactors& f, const glm::mat4& world_view_projection,
    const Viewport& viewport, glm::vec2 pointer) {
  if (look.projection != games::GridProjection::kSwapBoard) return std::nullopt;
  const auto pair = PickKumikaPair(f, world_view_projection, viewport, pointer);
  if (!pair) return std::nullopt;
  return std::pair{games::GridCell{pair->first.column, pair->first.row},
                   games::GridCell{pair->second.column, pair->second.row}};
}

std::optional<glm::vec2> GridCellCentre(const games::GridLook& look, games::GridCell cell,
                                        const SceneFactors& f, bool go_3d, bool emphasize_3d,
                                        const glm::mat4& world_view_projection,
                                        const Viewport& viewport) {
  if (look.projection == games::GridProjection::kNone ||
      look.projection == games::GridProjection::kWell) {
    return std::nullopt;
  }
  const TileBox box = CellBox(look, cell, f, go_3d, emphasize_3d);
  return ProjectToScreen(world_view_projection, box.centre - glm::vec3(0, 0, box.half.z),
                         viewport);
}

}  // namespace mizuto::render
