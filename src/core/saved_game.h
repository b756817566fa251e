// A game as a saved-game file holds it: the fields of each game's data line, before they are
// checked against a board. The file format lives in persist; the games fill and read this.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mizuto::core {

enum class SavedKind { kSolitaire, kRivers, kSlider, kKumika };

inline constexpr const char* kSaveHeaderOld = "Mizuto 8.0";     // Solitaire, Rivers
inline constexpr const char* kSaveHeaderMiddle = "Mizuto 10.42";  // read only
inline constexpr const char* kSaveHeaderNew = "Mizuto 17.00";   // Slider, Kumika

// Solitaire and Rivers: the board grid of layers 1..5, columns 1..34, rows 1..20.
struct SavedBoard {
  static constexpr int kLayers = 5, kColumns = 34, kRows = 20;
  static constexpr int kCells = kLayers * kColumns * kRows;
  static constexpr int Index(int layer, int x, int y) {
    return ((layer - 1) * kColumns + (x - 1)) * kRows + (y - 1);
  }
  struct Move {
    int tile = 0, x = 0, y = 0, layer = 0;
    friend bool operator==(const Move&, const Move&) = default;
  };

  int tiles_left = 0;
  int tile_count = 0;
  int elapsed_seconds = 0;  // four digits: modulo 10000
  int penalty_seconds = 0;
  std::array<int, kCells> cells{};  // tile number anchored there, or 0
  std::vector<Move> history;        // records 0 to tile_count - tiles_left
  friend bool operator==(const SavedBoard&, const SavedBoard&) = default;
};

struct SavedSlider {
  static constexpr int kCells = 81;
  bool has_joker_line = true;  // older files have no third line
  bool jokers = false;
  int tiles_left = 0;
  long long score = 0;  // ElapsedSeconds: 7 digits (17.00), 5 (10.42) or 4 (8.0)
  std::array<int, kCells> grid{};  // rows 1..9, each columns 1..9
  std::array<int, 3> next{};
  friend bool operator==(const SavedSlider&, const SavedSlider&) = default;
};

struct SavedKumika {
  static constexpr int kQueue = 300, kCells = 64;
  std::string difficulty_line = "1";  // "1": Easy, anything else: Hard
  bool has_score = true;              // only format 17.00 holds score, penalty and queue
  long long score = 0;                // 7 digits
  long long penalty = 0;              // 6 digits
  std::array<int, kQueue> queue{};
  std::array<int, kCells> grid{};  // rows 1..8, each columns 1..8
  friend bool operator==(const SavedKumika&, const SavedKumika&) = default;
};

struct SavedGame {
  std::string header;
  SavedKind kind = SavedKind::kSolitaire;
  std::string layout_path;  // Solitaire: relative to the program folder
  SavedBoard board;         // Solitaire and Rivers
  SavedSlider slider;
  SavedKumika kumika;
  friend bool operator==(const SavedGame&, const SavedGame&) = default;
};

}  // namespace mizuto::core
