// Where the start screen puts its previews, logo and difficulty buttons in each of its styles.
#pragma once

#include <array>

#include "games/registry.h"
#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kWelcomeWidth = 598;
inline constexpr int kWelcomeHeight = 408;
// The games of the start screen, numbered as the CurrentGame setting: 1 Solitaire ... 7 Kumika.
inline constexpr int kWelcomeGames = games::StartScreenGameCount();

enum class SelectorStyle { kClassic, kGrid };

// The grid style's preview of a game (1..7): 150 x 100 in three columns.
Rect GridImageRect(int game);

// Easy, Normal and Hard, in this order, for the current game: under its preview in the grid
// style, beside the welcome text in the classic one.
std::array<Rect, 3> DifficultyButtonRects(SelectorStyle style, int game);

// The top-left corner of the 240 x 96 logo.
Rect LogoRect(SelectorStyle style);

// The classic style's preview pane and the strip of texts under it.
inline constexpr Rect kPreviewPane{290, 58, 300, 200};
inline constexpr Rect kStatusStrip{112, 378, 478, 18};

// The column of game buttons down the left frame, in both styles: the games in the order of the
// registry (the two-player game second), then the DirectX, 2D-3D, Selector and Help buttons.
Rect GameButtonRect(int row);
Rect ToolButtonRect(int row);

// The start-screen game (1..7) the arrow keys move to from game: left and right step through the
// list, up and down through the grid's columns (the classic list treats them as left and right).
int NextGame(SelectorStyle style, int game, int dx, int dy);

}  // namespace mizuto::ui
