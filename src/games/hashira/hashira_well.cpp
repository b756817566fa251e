/*
 * Runs the well as four phases that Step advances once per frame. A column enters at x = 64 above
 * row 0 and falls as the last three records until it lands. CheckLines then marks every run of
 * three equal kinds as flashing. FlashStep removes those tiles and sets the tiles above them
 * falling, and SettleStep drops those tiles, checking lines again at a higher chain level. Records
 * run from 1 to count_ behind sentinel record 0, in order of entry, and lookups match exact rows
 * only.
 */
#include "games/hashira/hashira_well.h"

#include <algorithm>
#include <cmath>

namespace mizuto::games::hashira {
namespace {

constexpr int kTopY = -96;  // the highest row a tile can hold: a new column's top
// 15 rows from -96 to 352 and 6 columns from 0 to 160.
constexpr int kGridRows = (kBottomRowY - kTopY) / kCell + 1;
constexpr int kGridColumns = kLastColumnX / kCell + 1;

// Record numbers by cell, for the line check's many neighbour lookups; 0 = no tile there.
class CellIndex {
 public:
  void Add(int record, const Tile& tile) {
    const int y = static_cast<int>(std::floor(tile.y));
    // Tiles between rows are left out, and when two records share a cell the lower record number
    // stays.
    if (static_cast<float>(y) != tile.y) return;  // only tiles at an exact row
    const int slot = Slot(tile.x, y);
    if (slot >= 0 && cells_[static_cast<std::size_t>(slot)] == 0)
      cells_[static_cast<std::size_t>(slot)] = record;
  }
  int At(int x, int y) const {
    const int slot = Slot(x, y);
    return slot < 0 ? 0 : cells_[static_cast<std::size_t>(slot)];
  }

 private:
  static int Slot(int x, int y) {
    if (x < 0 || x > kLastColumnX || x % kCell != 0) return -1;
    if (y < kTopY || y > kBottomRowY || (y - kTopY) % kCell != 0) return -1;
    // The index is column-major: (64, 0) is slot 2 * 15 + 3 = 33. Positions off the grid or off a
    // multiple of 32 give -1, which At reads as empty.
    return (x / kCell) * kGridRows + (y - kTopY) / kCell;
  }
  std::array<int, kGridColumns * kGridRows> cells_{};
};

}  // namespace

int SnapToRow(float y) {
  const int whole = static_cast<int>(std::floor(y));
  // C++ division rounds toward zero, so negatives are rounded away from zero by hand. For example,
  // -40.5 floors to -41, which gives -((41 + 31) / 32) = -2 rows, or -64; 70.9 gives 64.
  const int rows = whole >= 0 ? whole / kCell : -((-whole + kCell - 1) / kCell);
  return rows * kCell;
}

int BasePoints(int n) {
  static constexpr int kByCount[] = {0, 0, 0, 500, 700, 1000, 1500, 2500, 4000, 6000};
  if (n < 0) return 0;
  // Three tiles give 500, four give 700 and nine give 6000; ten or more give 10000.
  if (n < static_cast<int>(std::size(kByCount))) return kByCount[n];
  return 10000;
}

void Well::Start(int difficulty, core::RandomGenerator& rng) {
  *this = Well{};
  // Progress starts at 0, 150 or 300, so play begins at level 1, 6 or 11, with the fall speed of
  // that level.
  progress_ = (difficulty - 1) * 150;
  for (int& kind : next_) kind = static_cast<int>(rng.Random(kKinds));
}

void Well::KeyDown(Key key) {
  // Only one request holds at a time. The previous flags let FallStep act on left, right or rotate
  // only when the press before was not the same request, and Step clears those three after each
  // step.
  previous_right_ = right_;
  previous_left_ = left_;
  previous_rotate_ = rotate_;
  right_ = key == Key::kRight;
  left_ = key == Key::kLeft;
  rotate_ = key == Key::kRotate;
  drop_ = key == Key::kDrop;
}

void Well::KeyUp() { right_ = left_ = rotate_ = drop_ = false; }

void Well::PlaceForTest(int x, int y, int kind) {
  if (count_ >= kTableSize) return;
  // count_ is raised first because record 0 is the sentinel.
  tiles_[static_cast<std::size_t>(++count_)] = Tile{static_cast<float>(y), x, kInPlay, kind};
}

StepEvents Well::Step(float k, double speed_factor, bool animate_chains,
                      core::RandomGenerator& rng) {
  StepEvents events;
  if (over_) return events;
  // Each phase may hand over to the next within the same step.
  if (phase_ == Phase::kFlashing) FlashStep(k, animate_chains);
  if (phase_ == Phase::kSettling) SettleStep(k, animate_chains, events);
  if (phase_ == Phase::kNewColumn && !EnterColumn(k, speed_factor, rng)) {
    events.game_over = true;
    return events;
  }
  if (phase_ == Phase::kFalling) FallStep(k, speed_factor, events);
  right_ = left_ = rotate_ = false;
  return events;
}

void Well::FlashStep(float k, bool animate_chains) {
  ++flash_counter_;
  // At k = 1 the flash lasts 30 frames with chain animation and 10 without; removal comes on the
  // step after that count.
  const int frames = static_cast<int>(std::floor((animate_chains ? 30.0f : 10.0f) / k));
  if (flash_counter_ <= frames) return;
  bool any_falling = false;
  for (int i = 1; i <= count_;) {
    const Tile& gone = tiles_[static_cast<std::size_t>(i)];
    if (gone.state != kFlashing) {
      ++i;
      continue;
    }
    // Every in-play tile above the removed one in its column starts falling, gaps or not.
    for (int y = SnapToRow(gone.y) - kCell; y >= kTopY; y -= kCell) {
      const int above = RecordAt(gone.x, y);
      if (above != 0 && tiles_[static_cast<std::size_t>(above)].state == kInPlay) {
        tiles_[static_cast<std::size_t>(above)].state = kFallingAfterClear;
        any_falling = true;
      }
    }
    RemoveRecord(i);  // the next record now has number i
  }
  phase_ = any_falling ? Phase::kSettling : Phase::kNewColumn;
}

void Well::SettleStep(float k, bool animate_chains, StepEvents& events) {
  ++flash_counter_;
  // Lowest first, so a tile resting on another that lands in this step sees it landed.
  std::array<int, kTableSize> falling{};
  int n = 0;
  for (int i = 1; i <= count_; ++i)
    if (tiles_[static_cast<std::size_t>(i)].state == kFallingAfterClear) falling[n++] = i;
  std::sort(falling.begin(), falling.begin() + n, [this](int a, int b) {
    return tiles_[static_cast<std::size_t>(a)].y > tiles_[static_cast<std::size_t>(b)].y;
  });

  // The phase stays kSettling on any step that moves a tile, so the line check runs on the first
  // step that finds none falling.
  phase_ = Phase::kNewColumn;
  const float fall = (animate_chains ? 3.0f : 6.0f) * k;
  for (int j = 0; j < n; ++j) {
    Tile& tile = tiles_[static_cast<std::size_t>(falling[j])];
    phase_ = Phase::kSettling;
    tile.y += fall;
    const int row = SnapToRow(tile.y);
    // An empty cell gives record 0, whose sentinel state matches neither test. For example, a tile
    // at y = 100 falling 6 reaches 106, which snaps to row 96, so it checks row 128.
    const int below = RecordAt(tile.x, row + kCell);
    const int below_state = tiles_[static_cast<std::size_t>(below)].state;
    if ((below != 0 && (below_state == kInPlay || below_state == kFlashing)) ||
        tile.y > static_cast<float>(kBottomRowY)) {
      tile.y = static_cast<float>(row);
      tile.state = kInPlay;
    }
  }
  if (phase_ == Phase::kNewColumn) CheckLines(events);
}

bool Well::EnterColumn(float k, double speed_factor, core::RandomGenerator& rng) {
  // Each column starts a new chain, so its first line check counts as level 1.
  chain_level_ = 0;
  phase_ = Phase::kFalling;
  shift_ = 0;
  speed_ = LevelSpeed(k, speed_factor);
  // A full table cannot take a column either; the well itself never gets that far.
  if (Occupied(kEntryX, 0) || count_ + 3 > kTableSize) {
    over_ = true;
    return false;
  }
  // The tiles go to x = 64 at y = -96, -64 and -32, with next_[0] on top; they become the last
  // three records.
  for (int i = 0; i < 3; ++i)
    tiles_[static_cast<std::size_t>(++count_)] =
        Tile{static_cast<float>(-96 + kCell * i), kEntryX, kInPlay, next_[static_cast<std::size_t>(i)]};
  for (int& kind : next_) kind = static_cast<int>(rng.Random(kKinds));
  return true;
}

void Well::FallStep(float k, double speed_factor, StepEvents& events) {
  // The falling column is taken to be the last three records, as EnterColumn appended them.
  Tile& top = tiles_[static_cast<std::size_t>(count_ - 2)];
  Tile& middle = tiles_[static_cast<std::size_t>(count_ - 1)];
  Tile& bottom = tiles_[static_cast<std::size_t>(count_)];

  // Rotation cycles the kinds downward, with the bottom kind moving to the top.
  if (rotate_ && !previous_rotate_) {
    const int bottom_kind = bottom.kind;
    bottom.kind = middle.kind;
    middle.kind = top.kind;
    top.kind = bottom_kind;
  }
  speed_ = drop_ ? 8.0 * k : LevelSpeed(k, speed_factor);

  // A sideways move needs the cell beside the column, one row below the bottom tile's row, to be
  // empty, and stops at x = 0 and x = 160.
  const int below_row = SnapToRow(bottom.y) + kCell;
  if (left_ && !previous_left_ && bottom.x > 0 && !Occupied(bottom.x - kCell, below_row))
    shift_ = -kCell;
  if (right_ && !previous_right_ && bottom.x < kLastColumnX &&
      !Occupied(bottom.x + kCell, below_row))
    shift_ = kCell;

  for (Tile* tile : {&top, &middle, &bottom}) {
    tile->x += shift_;
    tile->y = static_cast<float>(tile->y + speed_);
  }
  shift_ = 0;

  const int row = SnapToRow(bottom.y);
  // For example, a bottom tile at 350 moving 0.5 reaches 350.5, which snaps to row 320, so it goes
  // on if row 352 is empty. Past 352 it snaps back to row 352.
  if (Occupied(bottom.x, row + kCell) || bottom.y > static_cast<float>(kBottomRowY)) {
    events.landed = true;
    bottom.y = static_cast<float>(row);
    middle.y = static_cast<float>(row - kCell);
    top.y = static_cast<float>(row - 2 * kCell);
    phase_ = Phase::kNewColumn;  // unless the line check finds lines
    CheckLines(events);
  }
}

void Well::CheckLines(StepEvents& events) {
  ++chain_level_;
  CellIndex cells;
  for (int i = 1; i <= count_; ++i) cells.Add(i, tiles_[static_cast<std::size_t>(i)]);

  // The four directions are down, right, down-right and down-left. Each run is found from its
  // upper or left end, and longer runs are covered by their overlapping triples.
  static constexpr int kDirections[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
  for (int i = 1; i <= count_; ++i) {
    const Tile& tile = tiles_[static_cast<std::size_t>(i)];
    const int y = static_cast<int>(std::floor(tile.y));
    for (const auto& d : kDirections) {
      const int first = cells.At(tile.x + d[0] * kCell, y + d[1] * kCell);
      const int second = cells.At(tile.x + 2 * d[0] * kCell, y + 2 * d[1] * kCell);
      if (first == 0 || second == 0) continue;
      if (tiles_[static_cast<std::size_t>(first)].kind != tile.kind ||
          tiles_[static_cast<std::size_t>(second)].kind != tile.kind)
        continue;
      tiles_[static_cast<std::size_t>(i)].state = kFlashing;
      tiles_[static_cast<std::size_t>(first)].state = kFlashing;
      tiles_[static_cast<std::size_t>(second)].state = kFlashing;
    }
  }

  int n = 0;
  // Each marked tile counts once, however many runs it belongs to. Progress, and with it the level
  // and the speed, grows by that count.
  for (int i = 1; i <= count_; ++i) n += tiles_[static_cast<std::size_t>(i)].state == kFlashing;
  if (n > 0) {
    flash_counter_ = 0;
    phase_ = Phase::kFlashing;
    progress_ += n;
  }
  if (n > 2) {
    events.cleared = true;
    // Four tiles cleared on the second check of a chain score 700 * 2 = 1400.
    last_points_ = BasePoints(n) * chain_level_;
    score_ += static_cast<std::uint64_t>(last_points_);
  }
}

void Well::RemoveRecord(int index) {
  // Shifting the later records down keeps the order of entry that FallStep relies on.
  for (int i = index; i < count_; ++i)
    tiles_[static_cast<std::size_t>(i)] = tiles_[static_cast<std::size_t>(i + 1)];
  tiles_[static_cast<std::size_t>(count_)] = Tile{};
  --count_;
}

double Well::LevelSpeed(float k, double speed_factor) const {
  // Integer division adds 0.1 per 30 progress: progress 95 gives 0.7 units per k at factor 1, or
  // 1.4 at factor 2.
  return (0.1 * (progress_ / 30) + 0.4) * speed_factor * k;
}

int Well::RecordAt(int x, int y) const {
  const float exact = static_cast<float>(y);
  for (int i = 1; i <= count_; ++i) {
    const Tile& tile = tiles_[static_cast<std::size_t>(i)];
    // The comparison is exact, so a tile between rows matches no row.
    if (tile.x == x && tile.y == exact) return i;
  }
  return 0;
}

}  // namespace mizuto::games::hashira
