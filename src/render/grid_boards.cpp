// Each game's cells through its own row of the projection table.
#include "render/grid_boards.h"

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

GridBoard SliderBoard(const SliderGrid& grid, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d) {
  GridBoard board;
  board.plain.push_back(SliderBackPlate(f, go_3d));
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
  for (const HashiraTile& t : tiles) {
    if (!t.hidden)
      board.pieces.push_back({HashiraPiece(t.px, t.py, f), SmallTileOfKind(t.kind + 1)});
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
