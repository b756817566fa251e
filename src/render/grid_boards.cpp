#include "render/grid_boards.h"

#include <algorithm>

#include "render/materials.h"
#include "render/texture_pictures.h"

namespace mizuto::render {

namespace {

// Half the width of a line between two cells, in scene units (about a pixel in the 2D view).
constexpr float kLineHalfWidth = 0.018f;
// Lines lie this far in front of the face they are drawn on.
constexpr float kLineLift = 0.004f;
// A piece whose part below the well's top is thinner than this is not drawn.
constexpr float kLeastShown = 1e-3f;

float Along(const games::GridAxis& axis, float u, float emphasis, float lean) {
  return axis.origin + axis.step * u + axis.emphasis * emphasis + axis.lean * lean;
}

// The plate around every cell, with the given margin, and the lines around and between the
// cells on the nearer of the plate's front and the holes' fronts (so that the holes of the 3D
// view do not hide them).
void AddPlate(const games::GridLook& look, const SceneFactors& f, bool go_3d, float lean,
              GridBoard& board) {
  const games::GridGeometry& g = *look.geometry;
  const TileBox first = GridCellBox(g, 1.0f, 1.0f, g.holes, f, lean);
  const TileBox last = GridCellBox(g, static_cast<float>(look.columns),
                                   static_cast<float>(look.rows), g.holes, f, lean);
  const float left = std::min(first.centre.x, last.centre.x) - g.half_x;
  const float right = std::max(first.centre.x, last.centre.x) + g.half_x;
  const float top = std::max(first.centre.y, last.centre.y) + g.half_y;
  const float bottom = std::min(first.centre.y, last.centre.y) - g.half_y;
  const float margin = go_3d ? g.plate_margin_3d : g.plate_margin_2d;
  const TileBox plate{
      {(left + right) / 2.0f, (top + bottom) / 2.0f, go_3d ? g.plate_z_3d : g.plate_z_2d},
      {(right - left) / 2.0f + margin, (top - bottom) / 2.0f + margin,
       g.plate_half_depth * f.depth_scale}};
  board.plain.push_back(plate);
  const float z =
      std::min(plate.centre.z - plate.half.z, first.centre.z - first.half.z) - kLineLift;
  const float step_x = (right - left) / static_cast<float>(look.columns);
  const float step_y = (top - bottom) / static_cast<float>(look.rows);
  for (int n = 0; n <= look.columns; ++n) {
    board.lines.push_back({{left + step_x * static_cast<float>(n), (top + bottom) / 2.0f, z},
                           {kLineHalfWidth, (top - bottom) / 2.0f + kLineHalfWidth, 0.0f}});
  }
  for (int n = 0; n <= look.rows; ++n) {
    board.lines.push_back({{(left + right) / 2.0f, top - step_y * static_cast<float>(n), z},
                           {(right - left) / 2.0f + kLineHalfWidth, kLineHalfWidth, 0.0f}});
  }
}

// A piece standing above the top edge of row 0 shows only what lies below it; false when
// nothing does.
bool CutAtRow0(const games::GridGeometry& g, const SceneFactors& f, float lean, GridPiece& piece) {
  const TileBox row_0 = GridCellBox(g, 0.0f, 0.0f, false, f, lean);
  const float well_top = row_0.centre.y + row_0.half.y;
  TileBox& box = piece.box;
  const float top = box.centre.y + box.half.y;
  if (top <= well_top) return true;
  const float bottom = box.centre.y - box.half.y;
  if (well_top - bottom < kLeastShown) return false;
  piece.face_cut = (top - well_top) / (top - bottom);
  box.centre.y = (well_top + bottom) / 2.0f;
  box.half.y = (well_top - bottom) / 2.0f;
  return true;
}

void AddPieces(const games::GridLook& look, const SceneFactors& f, float lean, GridBoard& board) {
  const games::GridGeometry& g = *look.geometry;
  if (look.piece_count > 0) {
    for (int i = 0; i < look.piece_count; ++i) {
      const games::GridLook::Piece& p = look.pieces[static_cast<std::size_t>(i)];
      if (p.hidden || p.kind == 0) continue;
      GridPiece piece{GridCellBox(g, p.x, p.y, false, f, lean), SmallTileOfKind(p.kind)};
      if (g.cut_above_row_0 && !CutAtRow0(g, f, lean, piece)) continue;
      board.pieces.push_back(piece);
    }
    return;
  }
  for (int c = 1; c <= look.columns; ++c) {
    for (int r = 1; r <= look.rows; ++r) {
      const int kind = look.at(c, r);
      const float column = static_cast<float>(c), row = static_cast<float>(r);
      if (kind != 0) {
        board.pieces.push_back(
            {GridCellBox(g, column, row, false, f, lean), SmallTileOfKind(kind)});
      } else if (g.holes) {
        board.plain.push_back(GridCellBox(g, column, row, true, f, lean));
      }
    }
  }
}

// The piece whose centre stands at the cell's place, if any.
GridPiece* PieceAt(GridBoard& board, const TileBox& cell) {
  for (GridPiece& piece : board.pieces) {
    const glm::vec3 d = piece.box.centre - cell.centre;
    if (d.x * d.x + d.y * d.y < 0.01f) return &piece;
  }
  return nullptr;
}

}  // namespace

int SmallTileOfKind(int kind) {
  return kind >= 1 && kind <= kSmallTilePieces ? kind - 1 : kJokerIndex;
}

float GridLean(bool go_3d, bool emphasize_3d) {
  return go_3d && !emphasize_3d ? 1.0f : 0.0f;
}

TileBox GridCellBox(const games::GridGeometry& g, float column, float row, bool hole,
                    const SceneFactors& f, float lean) {
  const float e = f.emphasis_shift;
  return {{Along(g.x, column, e, lean), Along(g.y, row, e, lean), hole ? g.hole_z : 0.0f},
          {g.half_x, g.half_y, g.half_depth * f.depth_scale}};
}

GridBoard GridBoardOf(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d, std::span<const games::GridCell> designated) {
  GridBoard board;
  if (look.geometry == nullptr) return board;
  const games::GridGeometry& g = *look.geometry;
  const float lean = GridLean(go_3d, emphasize_3d);
  if (g.plate) AddPlate(look, f, go_3d, lean, board);
  const float e = f.emphasis_shift;
  for (int i = 0; i < g.frame_count; ++i) {
    const games::GridFrameBox& part = g.frame[static_cast<std::size_t>(i)];
    board.plain.push_back({{part.x + part.emphasis_x * e, part.y + part.emphasis_y * e, 0.0f},
                           {part.half_x, part.half_y, part.half_depth * f.depth_scale}});
  }
  AddPieces(look, f, lean, board);
  if (look.selected.column != 0) {
    const TileBox cell = GridCellBox(g, static_cast<float>(look.selected.column),
                                     static_cast<float>(look.selected.row), false, f, lean);
    if (GridPiece* piece = PieceAt(board, cell)) {
      piece->box.centre.z -= piece->box.half.z;
      piece->box.half.x *= 1.2f;
      piece->box.half.y *= 1.2f;
    }
  }
  for (const games::GridCell cell : designated) {
    if (cell.column == 0) continue;
    const TileBox box = GridCellBox(g, static_cast<float>(cell.column),
                                    static_cast<float>(cell.row), false, f, lean);
    if (GridPiece* piece = PieceAt(board, box)) piece->material = kOpponentMaterial;
  }
  return board;
}

}  // namespace mizuto::render
