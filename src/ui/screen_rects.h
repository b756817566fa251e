// The areas of the game surface: caption, menu bar, toolbar, status bar, side panel, board.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kCaptionHeight = 18;
inline constexpr int kMenuBarHeight = 18;
inline constexpr int kToolbarHeight = 33;
inline constexpr int kToolbarTextBelowExtra = 18;
inline constexpr int kStatusBarHeight = 25;
inline constexpr int kHallOfFameWidth = 92;

// The view options that shape the chrome, as their menu marks stand.
struct ScreenOptions {
  bool show_caption = true;
  // "Show Caption" is usable only while "Play in a Window" is off or the display is full screen.
  bool caption_allowed = true;
  bool show_menu = true;
  bool show_toolbar = true;
  bool text_on_bottom = false;
  bool show_status_bar = true;
  bool show_hall_of_fame = true;
  bool total_immersion = false;
};

// Client rectangles; a hidden bar has zero height (width for the panel) at its place.
struct ScreenRects {
  Rect caption;
  Rect menu;
  Rect toolbar;
  Rect status;
  Rect hall_of_fame;
  Rect board;
};

// Lays the areas out for a client of width x height. Bars that do not fit leave the board
// empty rather than negative.
ScreenRects CalcScreenRects(int width, int height, const ScreenOptions& options);

}  // namespace mizuto::ui
