// Hashira's well: columns of three tiles fall into a well six cells wide and twelve high, lines of
// three or more equal tiles flash and vanish, the tiles above fall and may form new lines at a
// higher chain level. Advanced once per drawn frame by the frame factor k (1 = 1/83 s).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/random.h"

namespace mizuto::games::hashira {

// Positions are in units of 32 per cell: x = 0..160, rows y = 0..352, 0 at the top.
inline constexpr int kCell = 32;
inline constexpr int kLastColumnX = 160;
inline constexpr int kBottomRowY = 352;
inline constexpr int kEntryX = 64;
inline constexpr int kTableSize = 81;
inline constexpr int kKinds = 6;

struct Tile {
  float y = 0;
  int x = 0;
  int state = 0;  // 1 in play, 2 flashing in a line, 3 falling after a removal
  int kind = -1;
};
inline constexpr int kInPlay = 1, kFlashing = 2, kFallingAfterClear = 3;

enum class Phase { kNewColumn = 0, kFalling = 1, kFlashing = 2, kSettling = 3 };
enum class Key { kLeft, kRight, kRotate, kDrop };

// What one step did, for the caller's sounds and end of game.
struct StepEvents {
  bool landed = false;     // the column landed: "select"
  bool cleared = false;    // lines of three or more were found: "done"
  bool game_over = false;  // a new column could not enter
};

// The row of a position: floor(y) taken down to a multiple of 32, toward -inf for negatives.
int SnapToRow(float y);

// Base points of a clear of n tiles, before the chain level multiplies them.
int BasePoints(int n);

class Well {
 public:
  // difficulty 1, 2 or 3 (Easy, Normal, Hard).
  void Start(int difficulty, core::RandomGenerator& rng);

  // One frame: k the frame factor, speed_factor the menu's fall speed (0.5/1/2/3). Allocation
  // free; does nothing once the game is over.
  StepEvents Step(float k, double speed_factor, bool animate_chains, core::RandomGenerator& rng);

  // A press sets its request, remembering the previous left/right/rotate state so a move acts
  // once per press; any release clears all four requests.
  void KeyDown(Key key);
  void KeyUp();

  std::span<const Tile> tiles() const {
    return std::span<const Tile>(tiles_).subspan(1, static_cast<std::size_t>(count_));
  }
  Phase phase() const { return phase_; }
  std::uint64_t score() const { return score_; }
  int progress() const { return progress_; }
  int level() const { return progress() / 30 + 1; }
  int removed(int difficulty) const { return progress_ - 150 * difficulty + 150; }
  std::array<int, 3> next_column() const { return next_; }
  int chain_level() const { return chain_level_; }
  int last_points() const { return last_points_; }
  bool over() const { return over_; }

  // Test support: a tile in play at (x, y), and a forced phase (a column placed by hand as the
  // last three records falls once the phase is kFalling).
  void PlaceForTest(int x, int y, int kind);
  void ForcePhaseForTest(Phase phase) { phase_ = phase; }

 private:
  void FlashStep(float k, bool animate_chains);
  void SettleStep(float k, bool animate_chains, StepEvents& events);
  bool EnterColumn(float k, double speed_factor, core::RandomGenerator& rng);
  void FallStep(float k, double speed_factor, StepEvents& events);
  void CheckLines(StepEvents& events);
  void RemoveRecord(int index);
  double LevelSpeed(float k, double speed_factor) const;
  // The record at exactly (x, y), or 0 (the sentinel, whose kind never matches).
  int RecordAt(int x, int y) const;
  bool Occupied(int x, int y) const { return RecordAt(x, y) != 0; }

  std::array<Tile, kTableSize + 1> tiles_{};  // record 0 is the sentinel
  int count_ = 0;
  Phase phase_ = Phase::kNewColumn;
  std::array<int, 3> next_{};
  int progress_ = 0;
  int chain_level_ = 0;
  double speed_ = 0;
  int flash_counter_ = 0;
  int shift_ = 0;
  bool right_ = false, left_ = false, rotate_ = false, drop_ = false;
  bool previous_right_ = false, previous_left_ = false, previous_rotate_ = false;
  std::uint64_t score_ = 0;
  int last_points_ = 0;
  bool over_ = false;
};

}  // namespace mizuto::games::hashira
