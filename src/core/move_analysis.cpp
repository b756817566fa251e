// Free list, moves left, Hint and the display queries built on the free rule.
#include "core/move_analysis.h"

#include "core/free_rule.h"

namespace mizuto::core {

void IsItFree(const Board& board, GameMode mode, bool vertical_variation, MoveAnalysis& out) {
  out.free_count = 0;
  out.moves_left = 0;
  // Caps the count at kMaxTiles so free_list, which has kMaxTiles slots, cannot overrun.
  const int count = board.tile_count <= kMaxTiles ? board.tile_count : kMaxTiles;
  for (int t = 1; t <= count; ++t) {
    if (Dispo(board, t, mode, vertical_variation)) {
      out.free_list[out.free_count++] = static_cast<TileNumber>(t);
    }
  }
  // Compares only neighbouring entries of the free list. For example, free tiles in groups 5, 5,
  // 5, 7 give two moves.
  for (int k = 0; k + 1 < out.free_count; ++k) {
    if (GroupOfTile(out.free_list[k]) == GroupOfTile(out.free_list[k + 1])) ++out.moves_left;
  }
}

bool Hint(const Board& board, GameMode mode, bool vertical_variation, MoveAnalysis& analysis,
          HintState& hint) {
  // This early exit reads moves_left from the previous analysis, before it is refreshed.
  if (mode != GameMode::kSolitaire || analysis.moves_left == 0) return false;
  hint.ClearPair();
  // Redoes the analysis because the board may have changed since the last one.
  IsItFree(board, mode, vertical_variation, analysis);
  if (analysis.free_count <= 1 || analysis.moves_left == 0) return false;
  // Cycles through 1..moves_left. With 3 moves, index 0 becomes 1 and index 3 wraps to 1.
  hint.hint_index = (hint.hint_index % analysis.moves_left) + 1;
  int running = 0;
  for (int k = 0; k + 1 < analysis.free_count; ++k) {
    const TileNumber a = analysis.free_list[k];
    const TileNumber b = analysis.free_list[k + 1];
    // Short-circuiting means running only grows on same-group pairs, so it counts moves in the
    // same order IsItFree does.
    if (GroupOfTile(a) == GroupOfTile(b) && ++running == hint.hint_index) {
      hint.first = a;
      hint.second = b;
      return true;
    }
  }
  return false;
}

TileFace FaceShown(const Board& board, int tile, GameMode mode, bool vertical_variation,
                   bool hide_impossible_moves) {
  // Blanks faces only in Solitaire; other modes always show the real face.
  if (hide_impossible_moves && mode == GameMode::kSolitaire &&
      !Dispo(board, tile, mode, vertical_variation)) {
    return kBlankFace;
  }
  return FaceOfTile(tile);
}

int HighlightedTile(const Board& board, int tile_under_pointer, GameMode mode,
                    bool vertical_variation, bool only_possible_moves) {
  // 0 means no tile is under the pointer and passes straight through.
  if (tile_under_pointer == 0) return 0;
  if (only_possible_moves && !Dispo(board, tile_under_pointer, mode, vertical_variation)) return 0;
  return tile_under_pointer;
}

}  // namespace mizuto::core
