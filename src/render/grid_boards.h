// A grid game's board as boxes in the scene, from the numbers its look gives: pieces that show a
// small-tile face, plain boxes (frames, plates, holes) that only wear the border, and the thin
// lines between cells.
#pragma once

#include <span>
#include <vector>

#include "games/game.h"
#include "render/board_projection.h"

namespace mizuto::render {

struct GridPiece {
  TileBox box;
  int piece = 0;     // small-tile index 0..7 (7 the joker)
  int material = 1;  // palette index of its face: the base, or a mark
  // The share of the face picture cut off at its top (a piece cut by the well's top).
  float face_cut = 0.0f;
};

struct GridBoard {
  std::vector<TileBox> plain;  // drawn first, border texture only
  std::vector<GridPiece> pieces;
  // Thin dark strips between the cells (flat: no depth), drawn over the plain boxes and under
  // the pieces so that empty cells can be told apart.
  std::vector<TileBox> lines;
};

// The lean k of the rows: 1 in the 3D view without "Emphasize 3D effect", else 0.
float GridLean(bool go_3d, bool emphasize_3d);

// The box of a cell, or of a piece at (column, row) in grid units; a hole is sunk back.
TileBox GridCellBox(const games::GridGeometry& g, float column, float row, bool hole,
                    const SceneFactors& f, float lean);

// The board of a grid game's look. Holes sink back and show no face; a plate covers every cell
// with a margin and carries the lines between them; pieces above a well's top show only below
// it; the selected cell stands out toward the player, larger; the designated cells ({0, 0}
// none) wear the light mark.
GridBoard GridBoardOf(const games::GridLook& look, const SceneFactors& f, bool go_3d,
                      bool emphasize_3d, std::span<const games::GridCell> designated = {});

// The kind a piece shows: kind k is small tile k - 1; out-of-range kinds show the joker.
int SmallTileOfKind(int kind);

}  // namespace mizuto::render
