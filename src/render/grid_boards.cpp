// Each game's cells through its own row of the projection table.
#include "render/grid_boards.h"

#include <algorithm>

#include "render/texture_pictures.h"

namespace mizuto::render {

int SmallTileOfKind(int kind) {
  return kind >= 1 && kind <= kSmallTilePieces ? kind - 1 : kJokerIndex;
}

GridBoard ClicksBoard(const ClicksGrid& grid, const SceneFactors& f) {
  GridBoard board;
  for (int c = 1; c <= kClicksColumns; ++c) {
    for (int r = 1; r <= kClicksRows; ++r) {
      const int kind = grid[c - 1][r - 1];
      if (kind != 0) board.pieces.push_back({ClicksCell(c, r, f), SmallTileOfKind(kind)});
    }
  }
  return board;
}

namespace {

// Half the width of a line between two cells, in scene units (about a pixel in the 2D view).
constexpr float kLineHalfWidth = 0.018f;
// Lines lie this far in front of the face they are drawn on.
constexpr float kLineLift = 0.004f;
// A piece whose part below the well's top is thinner than this is not drawn.
constexpr float kLeastShown = 1e-3f;

// The lines around and between the nine by nine cells, on the nearer of the plate's front and
// the holes' fronts, so that the holes of the 3D view do not hide them.
void AddSliderLines(const TileBox& plate, const SceneFactors& f, bool go_3d, bool emphasize_3d,
                    std::vector<TileBox>& lines) {
  const TileBox first = SliderCell(1, 1, true, f, go_3d, emphasize_3d);
  const TileBox last = SliderCell(kSliderSize, kSliderSize, true, f, go_3d, emphasize_3d);
  const float z =
      std::min(plate.centre.z - plate.half.z, first.centre.z - first.half.z) - kLineLift;
  const float left = first.centre.x - first.half.x;
  const float right = last.centre.x + last.half.x;
  const float top = first.centre.y + first.half.y;
  const float bottom = last.centre.y - last.half.y;
  const float step_x = (right - left) / kSliderSize;
  const float step_y = (top - bottom) / kSliderSize;
  for (int n = 0; n <= kSliderSize; ++n) {
    const float x = left + step_x * static_cast<float>(n);
    const float y = top - step_y * static_cast<float>(n);
    lines.push_back({{x, (top + bottom) / 2.0f, z},
                     {kLineHalfWidth, (top - bottom) / 2.0f + kLineHalfWidth, 0.0f}});
    lines.push_back({{(left + right) / 2.0f, y, z},
                     {(right - left) / 2.0f + kLineHalfWidth, kLineHalfWidth, 0.0f}});
  }
}

}  // namespace

GridBoard SliderBoard(const SliderGrid& grid, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d) {
  GridBoard board;
  const TileBox plate = SliderBackPlate(f, go_3d, emphasize_3d);
  board.plain.push_back(plate);
  AddSliderLines(plate, f, go_3d, emphasize_3d, board.lines);
  for (int i = 1; i <= kSliderSize; ++i) {
    for (int j = 1; j <= kSliderSize; ++j) {
      const int kind = grid[i - 1][j - 1];
      const TileBox box = SliderCell(i, j, kind == 0, f, go_3d, emphasize_3d);
      if (kind == 0) {
        board.plain.push_back(box);
      } else {
        board.pieces.push_back({box, SmallTileOfKind(kind)});
      }
    }
  }
  return board;
}

GridBoard HashiraBoard(const std::vector<HashiraTile>& tiles, const SceneFactors& f) {
  GridBoard board;
  for (HashiraFramePart part : {HashiraFramePart::kTop, HashiraFramePart::kBottom,
                                HashiraFramePart::kLeft, HashiraFramePart::kRight}) {
    board.plain.push_back(HashiraFrame(part, f));
  }
  // The well's top: the upper edge of its first row.
  const TileBox first_row = HashiraPiece(0.0f, 0.0f, f);
  const float well_top = first_row.centre.y + first_row.half.y;
  for (const HashiraTile& t : tiles) {
    if (t.hidden) continue;
    GridPiece piece{HashiraPiece(t.px, t.py, f), SmallTileOfKind(t.kind + 1)};
    TileBox& box = piece.box;
    const float top = box.centre.y + box.half.y;
    if (top > well_top) {
      const float bottom = box.centre.y - box.half.y;
      if (well_top - bottom < kLeastShown) continue;  // wholly above the well
      piece.face_cut = (top - well_top) / (top - bottom);
      box.centre.y = (well_top + bottom) / 2.0f;
      box.half.y = (well_top - bottom) / 2.0f;
    }
    board.pieces.push_back(piece);
  }
  return board;
}

GridBoard KumikaBoard(const KumikaGrid& grid, const SceneFactors& f) {
  GridBoard board;
  for (int c = 1; c <= kKumikaSize; ++c) {
    for (int r = 1; r <= kKumikaSize; ++r) {
      const KumikaTile& t = grid[c - 1][r - 1];
      if (t.kind == 0) continue;
      TileBox box = KumikaCell(static_cast<float>(c), static_cast<float>(r), f);
      box.centre.x = t.x;
      box.centre.y = t.y;
      board.pieces.push_back({box, SmallTileOfKind(t.kind)});
    }
  }
  return board;
}

}  // namespace mizuto::render
