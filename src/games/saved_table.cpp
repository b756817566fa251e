/*
 * Copies a solitaire table into a SavedBoard and back: the two tile counts, every cell of every
 * layer, the move history and the two clock values. Both directions walk the cells by layer, then
 * column, then row through SavedBoard::Index, so a saved grid reads back cell for cell. Restoring
 * resets the table for a new game first and rebuilds the board on a cleared grid.
 */
#include "games/saved_table.h"

namespace mizuto::games {

using core::SavedBoard;

void SaveTable(const core::SolitaireGame& table, SavedBoard& out) {
  const core::Board& board = table.board;
  out.tile_count = board.tile_count;
  out.tiles_left = board.tiles_left;
  // Clock values are stored modulo 10000, so 12345 elapsed seconds saves as 2345.
  out.elapsed_seconds = static_cast<int>(table.clock.elapsed_seconds % 10000);
  out.penalty_seconds = static_cast<int>(table.clock.penalty_seconds % 10000);
  // Zeroing first leaves 0 in any slot the loops below do not write, and 0 is what RestoreTable
  // skips as no tile.
  out.cells.fill(0);
  for (int layer = 1; layer <= SavedBoard::kLayers; ++layer) {
    for (int x = 1; x <= SavedBoard::kColumns; ++x) {
      for (int y = 1; y <= SavedBoard::kRows; ++y) {
        out.cells[SavedBoard::Index(layer, x, y)] = board.grid.at(x, y, layer);
      }
    }
  }
  out.history.clear();
  // Tiles already taken off; with 144 tiles and 140 left this is 4, and records 0 through 4 are
  // copied unless kCapacity stops the loop sooner.
  const int removed = board.tile_count - board.tiles_left;
  for (int i = 0; i <= removed && i < core::MoveHistory::kCapacity; ++i) {
    const core::HistoryRecord& record = table.history[i];
    out.history.push_back({record.tile, record.x, record.y, record.z});
  }
}

void RestoreTable(const SavedBoard& saved, core::SolitaireGame& table) {
  table.ResetForNewGame();
  core::Board& board = table.board;
  // The grid is rebuilt only from non-zero saved cells, so it must start empty.
  board.Clear();
  board.tile_count = static_cast<std::uint16_t>(saved.tile_count);
  board.tiles_left = static_cast<std::uint16_t>(saved.tiles_left);
  for (int layer = 1; layer <= SavedBoard::kLayers; ++layer) {
    for (int x = 1; x <= SavedBoard::kColumns; ++x) {
      for (int y = 1; y <= SavedBoard::kRows; ++y) {
        const int tile = saved.cells[SavedBoard::Index(layer, x, y)];
        if (tile != 0) board.Place(tile, core::MakePosition(x, y, layer));
      }
    }
  }
  // With no tile removed the history keeps what ResetForNewGame left in it.
  if (saved.tiles_left < saved.tile_count) {
    for (std::size_t i = 0;
         i < saved.history.size() && i < static_cast<std::size_t>(core::MoveHistory::kCapacity);
         ++i) {
      const SavedBoard::Move& move = saved.history[i];
      // The tile number is narrowed to 8 bits to fit the record.
      table.history[static_cast<int>(i)] = {static_cast<std::uint8_t>(move.tile), move.x, move.y,
                                            move.layer};
    }
  }
  table.clock.elapsed_seconds = static_cast<std::uint32_t>(saved.elapsed_seconds);
  table.clock.penalty_seconds = static_cast<std::uint32_t>(saved.penalty_seconds);
}

}  // namespace mizuto::games
