/*
 * Computes the start screen's fixed pixel rectangles for its classic and grid styles, and the
 * arrow-key moves between games. The grid puts previews in three columns 162 pixels apart and rows
 * 128 apart, with each game's difficulty buttons just under its preview. Every function taking a
 * game number first clamps it into 1..kWelcomeGames, so a number out of range acts as the first or
 * last game.
 */
#include "ui/welcome_layout.h"

#include <algorithm>

namespace mizuto::ui {

namespace {

constexpr int kGridColumns = 3;
constexpr int kDifficultyHeight = 20;
// Easy, Normal and Hard: Normal starts 42 pixels right of Easy and Hard 58 right of Normal.
constexpr int kDifficultyOffsets[3] = {0, 42, 100};
constexpr int kDifficultyWidths[3] = {40, 56, 54};

// Games count from 1, so game 5 is column 1, row 1.
int Column(int game) { return (game - 1) % kGridColumns; }
int Row(int game) { return (game - 1) / kGridColumns; }

}  // namespace

Rect GridImageRect(int game) {
  game = std::clamp(game, 1, kWelcomeGames);
  // Example: game 5 gives a preview at (280, 146), 150 x 100.
  return {118 + 162 * Column(game), 18 + 128 * Row(game), 150, 100};
}

std::array<Rect, 3> DifficultyButtonRects(SelectorStyle style, int game) {
  game = std::clamp(game, 1, kWelcomeGames);
  // In the grid the buttons start one pixel right of the preview and two rows below its bottom (18
  // + 100). Example: game 5 gives Easy at x 281, Normal 323, Hard 381, all at y 248.
  const int x = style == SelectorStyle::kGrid ? 119 + 162 * Column(game) : 144;
  const int y = style == SelectorStyle::kGrid ? 120 + 128 * Row(game) : 188;
  std::array<Rect, 3> rects;
  for (int i = 0; i < 3; ++i) {
    rects[static_cast<std::size_t>(i)] = {x + kDifficultyOffsets[i], y, kDifficultyWidths[i],
                                          kDifficultyHeight};
  }
  return rects;
}

Rect LogoRect(SelectorStyle style) {
  return style == SelectorStyle::kGrid ? Rect{353, 286, 240, 96} : Rect{146, 261, 240, 96};
}

Rect GameButtonRect(int row) { return {10, 14 + 30 * row, 83, 24}; }

Rect ToolButtonRect(int row) { return {10, 268 + 32 * row, 83, 24}; }

int NextGame(SelectorStyle style, int game, int dx, int dy) {
  game = std::clamp(game, 1, kWelcomeGames);
  if (style == SelectorStyle::kClassic) {
    // The classic list treats dx and dy alike, stopping at the first and last game.
    return std::clamp(game + dx + dy, 1, kWelcomeGames);
  }
  const int column = Column(game) + dx;
  const int row = Row(game) + dy;
  // A move off the grid's sides or top, or onto an empty cell, keeps the current game. Example
  // with 7 games: down from game 6 gives 9, so it stays 6.
  if (column < 0 || column >= kGridColumns || row < 0) return game;
  const int next = row * kGridColumns + column + 1;
  return next <= kWelcomeGames ? next : game;
}

}  // namespace mizuto::ui
