// Slider's 9 x 9 board and its rules: the deal, the next tiles, the path a tile slides along,
// the lines of five that vanish and the arrival of new tiles.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/random.h"

namespace mizuto::games::slider {

inline constexpr int kSize = 9;
inline constexpr std::uint8_t kJoker = 7;

// a counts across, b down, both 1..9.
struct Cell {
  int a = 0, b = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// 0 = empty, 1..6 kinds, 7 the joker (Easy only).
class Board {
 public:
  // c must be Inside.
  std::uint8_t at(Cell c) const { return cells_[Index(c)]; }
  std::uint8_t& at(Cell c) { return cells_[Index(c)]; }

  static constexpr bool Inside(Cell c) {
    return c.a >= 1 && c.a <= kSize && c.b >= 1 && c.b <= kSize;
  }

  void Clear() { cells_.fill(0); }
  friend bool operator==(const Board&, const Board&) = default;

 private:
  static constexpr int Index(Cell c) { return (c.b - 1) * kSize + (c.a - 1); }
  std::array<std::uint8_t, kSize * kSize> cells_{};
};

int Occupied(const Board& board);

// Clears the board and deals five tiles on distinct cells; Easy deals the joker as likely as any
// kind.
void DealStart(Board& board, bool easy, core::RandomGenerator& rng);

// The three tiles that arrive after a move, each stored as kind - 1. Easy keeps only two in five
// jokers it draws, so a joker comes with probability 2/35 per tile; Hard has none.
std::array<std::uint8_t, 3> DrawNextTiles(bool easy, core::RandomGenerator& rng);

// Depth first from target looking for selected, through empty cells by up, down, left and right
// steps, trying first the steps that lead toward selected. Returns the path from selected to
// target (both included), or nothing when selected cannot be reached. Runs on every click, so it
// allocates only the result.
std::vector<Cell> FindPath(const Board& board, Cell selected, Cell target);

// Empties every run of five or more of one kind across, down or diagonally, a joker standing for
// any kind; runs may share cells. Returns the number of tiles emptied.
int RemoveLines(Board& board);

// What the arrival of the next tiles did.
struct Arrival {
  std::array<Cell, 3> cells{};  // where each placed tile landed
  int placed = 0;
  int removed = 0;              // tiles the lines of the new tiles took (points)
  bool board_full = false;      // the game has ended
};

// Puts the three next tiles on random empty cells one after the other, removing the lines each
// forms before the next arrives; stops as soon as the board is full.
Arrival PlaceNextTiles(Board& board, const std::array<std::uint8_t, 3>& next,
                       core::RandomGenerator& rng);

}  // namespace mizuto::games::slider
