// Kumika's 8 x 8 board of swaps and matches: the start, the swap and its swap back, the flash,
// the fall with the refill, the chain scoring, the move count and the undo with its penalty.
// Everything moves by the frame-time factor so a game ends alike at any frame rate.
#pragma once

#include <array>
#include <cstdint>

#include "core/random.h"

namespace mizuto::games::kumika {

inline constexpr int kSize = 8;
inline constexpr int kQueueLength = 300;

struct CellRef {
  int c = 0, r = 0;  // c 1..8 from the left, r 1..8 from the bottom; 0 none
  friend bool operator==(const CellRef&, const CellRef&) = default;
};

struct Cell {
  std::uint8_t kind = 0;  // 0 empty
  float x = 0, y = 0;     // where the tile is drawn
  float tx = 0, ty = 0;   // where it comes to rest
  bool marked = false;    // in a line, flashing
  bool fresh = false;     // dropped in by the last refill, fading in
};

struct FrameEvents {
  bool noway = false;           // a swap made no line and slides back
  bool done = false;            // a clear scored
  bool sequence_ended = false;  // the swap and its chain are over: recount the moves
};

using Grid = std::array<std::array<Cell, kSize>, kSize>;  // [c - 1][r - 1]

// Marks every run of three or more equal kinds across or down; returns the marked cells.
int SpotLines(Grid& grid);

class Board {
 public:
  // kinds 6 (Easy) or 7 (Hard): fills the board at random and redraws lined-up cells until no
  // line is left.
  void Start(int kinds, core::RandomGenerator& rng);

  // Refused while anything animates, or unless b is a or its neighbour across or down.
  bool BeginSwap(CellRef a, CellRef b);

  // One frame at frame-time factor k: swap, fall, flash and fade in that order. rng refills the
  // queue of new tiles at the first clear of each swap.
  FrameEvents Frame(float k, core::RandomGenerator& rng);

  bool Animating() const;
  // Cells from which a swap with the right or upper neighbour makes a line; meaningful only
  // while nothing animates.
  int CountMoves() const;
  bool CanGoBack() const { return undo_available_; }
  // Puts back the board and the score before the last clearing swap and charges 10 points, never
  // more than the score. False when there is nothing to undo.
  bool Back();

  std::uint32_t score() const { return score_; }
  std::uint32_t penalty() const { return penalty_; }
  const Cell& at(CellRef cell) const { return grid_[cell.c - 1][cell.r - 1]; }
  int kinds() const { return kinds_; }

  int chain_level() const { return chain_level_; }
  int last_points() const { return last_points_; }
  float centre_x() const { return centre_x_; }
  float centre_y() const { return centre_y_; }
  CellRef swap_first() const { return swap_a_; }
  CellRef swap_second() const { return swap_b_; }
  bool swapping_back() const { return swap_back_; }
  bool falling() const { return falling_; }
  int flash_counter() const { return flash_; }
  int flash_start() const { return flash_start_; }
  float fade() const { return fade_; }

  // A saved board: the kinds by row and column ((r - 1) * 8 + c - 1), the refill queue, the
  // score and the penalty points.
  struct Saved {
    std::array<std::uint8_t, kSize * kSize> kinds{};
    std::array<std::uint16_t, kQueueLength> queue{};
    std::uint32_t score = 0;
    std::uint32_t penalty = 0;
  };
  // Every cell idle at its place; the next swap goes on with the queue when it holds any kind,
  // else draws a new one. Back has nothing to undo.
  void Restore(const Saved& saved);
  const std::array<std::uint16_t, kQueueLength>& queue() const { return queue_; }

  // Test support: set kinds directly (no line check), positions at their targets, nothing
  // animating.
  void SetKindsForTest(
      const std::array<std::array<std::uint8_t, kSize>, kSize>& kinds_by_row_from_top);
  // Test support: the next refills take these kinds in turn, repeating them; as after Back, the
  // next swap keeps this queue.
  void SetRefillForTest(const std::uint8_t* kinds, int count);

  // Where the tile of column c (row r, from the bottom) settles, in scene units.
  static constexpr float TargetX(int c) { return static_cast<float>(c - 1) * 1.1f - 4.4f; }
  static constexpr float TargetY(int r) { return static_cast<float>(r - 1) * 1.1f - 3.9f; }

 private:
  Cell& cell(CellRef ref) { return grid_[ref.c - 1][ref.r - 1]; }

  void ResetCells();
  void ExchangeTiles();
  bool StepSwap(float k, core::RandomGenerator& rng, FrameEvents& events);
  void StepFall(float k, FrameEvents& events);
  void StepFlash();
  void StepFade(float k);
  void StartClear(int marked, int chain_level, float k);
  void Refill();
  void ComputeCentre();

  Grid grid_{};
  Grid before_swap_{};
  Grid undo_grid_{};
  std::uint32_t undo_score_ = 0;
  bool undo_available_ = false;

  int kinds_ = 6;
  CellRef swap_a_, swap_b_;
  bool swap_back_ = false;
  bool falling_ = false;
  int flash_ = 0, flash_start_ = 0;
  float fade_ = 0;
  bool sequence_ = false;
  int chain_level_ = 0;
  int last_points_ = 0;
  float centre_x_ = 0, centre_y_ = 0;

  std::array<std::uint16_t, kQueueLength> queue_{};
  int queue_index_ = 2;  // 1-based; 1 means the queue is kept for the next swap

  std::uint32_t score_ = 0;
  std::uint32_t penalty_ = 0;
};

}  // namespace mizuto::games::kumika
