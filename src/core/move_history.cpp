// Writing and replaying the records of removed pairs.
#include "core/move_history.h"

namespace mizuto::core {

namespace {

HistoryRecord RecordOf(const Board& board, TileNumber tile) {
  const Position& p = board.positions[tile];
  // Stores the tile number in one byte together with the tile's current anchor.
  return {static_cast<std::uint8_t>(tile), p.x, p.y, p.z};
}

bool Restorable(const HistoryRecord& r) {
  // Accepts only tile numbers 1..kMaxTiles and anchors inside the play area.
  return r.tile >= 1 && r.tile <= kMaxTiles && BoardGrid::InPlayArea(r.x, r.y, r.z);
}

}  // namespace

void MoveHistory::RecordPair(const Board& board, TileNumber first, TileNumber second) {
  // The index is the number of tiles removed so far. For example, with 144 tiles, 144 left gives
  // records 0 and 1, and 142 left gives 2 and 3.
  const int index = board.tile_count - board.tiles_left;
  // Out-of-range indices are silently not recorded.
  if (index < 0 || index + 1 >= kCapacity) return;
  records_[index] = RecordOf(board, first);
  records_[index + 1] = RecordOf(board, second);
}

bool MoveHistory::RestoreLastPair(Board& board) const {
  if (board.tiles_left + 2 > board.tile_count) return false;
  // The last pair sits where it was written when two more tiles were left. For example, 144 tiles
  // with 140 left gives index 2.
  const int index = board.tile_count - (board.tiles_left + 2);
  if (index < 0 || index + 1 >= kCapacity) return false;
  const HistoryRecord& a = records_[index];
  const HistoryRecord& b = records_[index + 1];
  // Records may come from a saved game: never write outside the board.
  if (!Restorable(a) || !Restorable(b)) return false;
  // The count is raised before either tile is placed.
  board.tiles_left = static_cast<std::uint16_t>(board.tiles_left + 2);
  board.Place(a.tile, MakePosition(a.x, a.y, a.z));
  board.Place(b.tile, MakePosition(b.x, b.y, b.z));
  return true;
}

}  // namespace mizuto::core
