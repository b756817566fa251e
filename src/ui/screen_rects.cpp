// Stacks the bars from the top and bottom edges and gives the board what is left.
#include "ui/screen_rects.h"

#include <algorithm>

namespace mizuto::ui {

ScreenRects CalcScreenRects(int width, int height, const ScreenOptions& options) {
  // Negative sizes count as zero. Total immersion hides caption, toolbar, status bar and panel,
  // but the menu keeps its own option.
  width = std::max(width, 0);
  height = std::max(height, 0);
  const bool chrome = !options.total_immersion;
  const int caption =
      options.show_caption && options.caption_allowed && chrome ? kCaptionHeight : 0;
  const int menu = options.show_menu ? kMenuBarHeight : 0;
  const int toolbar = options.show_toolbar && chrome
                          ? kToolbarHeight + (options.text_on_bottom ? kToolbarTextBelowExtra : 0)
                          : 0;
  const int status = options.show_status_bar && chrome ? kStatusBarHeight : 0;
  const int panel = options.show_hall_of_fame && chrome ? kHallOfFameWidth : 0;

  ScreenRects r;
  r.caption = {0, 0, width, caption};
  r.menu = {0, caption, width, menu};
  r.toolbar = {0, caption + menu, width, toolbar};
  const int top = caption + menu + toolbar;
  // The status bar never rises above the top bars: height 60 with 69 px of top bars gives
  // status_top 69, a zero-height status bar and a zero-height board.
  const int status_top = std::max(top, height - status);
  r.status = {0, status_top, width, std::max(0, height - status_top)};
  // The panel takes the right edge; a client 80 wide leaves board width 0 and a panel 80 wide.
  const int board_width = std::max(0, width - panel);
  r.hall_of_fame = {board_width, top, width - board_width, status_top - top};
  r.board = {0, top, board_width, status_top - top};
  return r;
}

}  // namespace mizuto::ui
