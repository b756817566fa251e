// The record of removed tiles that Back, Restart and saved games replay.
#pragma once

#include <array>
#include <cstdint>

#include "core/board.h"

namespace mizuto::core {

// One removed tile: its number and its anchor.
struct HistoryRecord {
  std::uint8_t tile = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t z = 0;
  friend bool operator==(const HistoryRecord&, const HistoryRecord&) = default;
};

// MoveHistory: a pair removed while TilesLeft = n goes to records TileCount - n and
// TileCount - n + 1, so the pairs follow each other in removal order.
class MoveHistory {
 public:
  static constexpr int kCapacity = kMaxTiles;

  // Writes the records of a pair about to be removed from board (positions still set).
  void RecordPair(const Board& board, TileNumber first, TileNumber second);

  // Puts back the pair removed last: TilesLeft grows by 2 and the two records of the new count
  // return to their cells. False when nothing was removed.
  bool RestoreLastPair(Board& board) const;

  const HistoryRecord& operator[](int index) const { return records_[index]; }
  HistoryRecord& operator[](int index) { return records_[index]; }
  void Clear() { records_.fill(HistoryRecord{}); }

 private:
  std::array<HistoryRecord, kCapacity> records_{};
};

}  // namespace mizuto::core
