// Move analysis of Solitaire: the free tiles, the moves left, Hint and the display queries.
#pragma once

#include <array>

#include "core/board.h"
#include "core/game_mode.h"

namespace mizuto::core {

// FreeList, FreeCount and MovesLeft as the last analysis left them.
struct MoveAnalysis {
  std::array<TileNumber, kMaxTiles> free_list{};
  int free_count = 0;
  int moves_left = 0;
};

// The analysis of Solitaire and two-player Solitaire: free tiles in tile-number order, and one
// move per neighbouring pair of the list in the same match group (a group with f free tiles
// gives f - 1 moves). The other games count their moves by their own rules.
void IsItFree(const Board& board, GameMode mode, bool vertical_variation, MoveAnalysis& out);

// HintIndex and the hint pair (0 = no hint shown).
struct HintState {
  int hint_index = 0;
  TileNumber first = 0;
  TileNumber second = 0;

  void ClearPair() { first = second = 0; }
};

// Solitaire's Hint: steps through the moves 1, 2, ..., MovesLeft, 1, ... Returns true when a
// pair was shown (the caller charges it and redraws); false when nothing happened. Rivers finds
// its pairs by its own rule.
bool Hint(const Board& board, GameMode mode, bool vertical_variation, MoveAnalysis& analysis,
          HintState& hint);

// "Hide Impossible Moves": the face drawn for a tile (the blank face for tiles that are not free
// in Solitaire).
TileFace FaceShown(const Board& board, int tile, GameMode mode, bool vertical_variation,
                   bool hide_impossible_moves);

// "Only Possible Moves": the tile that counts as current under the pointer (0 when not free).
int HighlightedTile(const Board& board, int tile_under_pointer, GameMode mode,
                    bool vertical_variation, bool only_possible_moves);

}  // namespace mizuto::core
