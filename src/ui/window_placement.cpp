// Window placement and the limits of dragging.
#include "ui/window_placement.h"

#include <algorithm>
#include <cmath>

namespace mizuto::ui {

namespace {

constexpr int kReachableStrip = 32;

}  // namespace

Rect PlaceWindow(int form_width, int form_height, const WindowGeometry& geometry,
                 const Rect& keep_clear) {
  const Rect& board = geometry.board;
  // A form that fits the board is centred on it, otherwise on the client area: board x 100 and
  // width 800 with a 402-wide form give x = 299.
  int x = form_width <= board.width ? board.x + (board.width - form_width) / 2
                                    : (geometry.client_width - form_width) / 2;
  const int y = form_height <= board.height ? board.y + (board.height - form_height) / 2
                                            : (geometry.client_height - form_height) / 2;
  const Rect window{x, y, form_width + 2 * kWindowBorder, form_height + 2 * kWindowBorder};
  // Only the horizontal position moves; y stays centred.
  if (!Intersect(window, keep_clear).Empty()) {
    const int room = keep_clear.x - board.x;
    // room is the board width left of keep_clear; a window wider than that stays where it was
    // centred.
    if (window.width <= room) x = board.x + (room - window.width) / 2;
  }
  return {x, y, window.width, window.height};
}

double FittingScale(int form_width, int form_height, const WindowGeometry& geometry, double scale) {
  const double width = form_width + 2 * kWindowBorder;
  const double height = form_height + 2 * kWindowBorder;
  // A scale of 1 or less, or an empty size, always gives 1.
  if (width <= 0 || height <= 0 || scale <= 1) return 1;
  const double fit = std::min(geometry.board.width / width, geometry.board.height / height);
  // The fit is floored to hundredths and clamped: a fit of 1.237 with scale 2 gives 1.23.
  return std::clamp(std::floor(fit * 100) / 100, 1.0, scale);
}

Rect KeepReachable(const Rect& window, const WindowGeometry& geometry) {
  Rect r = window;
  // At least 32 pixels of the window stay on screen at each side: x lies between 32 - width and
  // client_width - 32.
  r.x = std::clamp(r.x, kReachableStrip - r.width, geometry.client_width - kReachableStrip);
  // The top edge is never above the client area; std::max keeps the upper bound at least 0 in a
  // small client area.
  r.y = std::clamp(r.y, 0, std::max(0, geometry.client_height - kReachableStrip));
  return r;
}

}  // namespace mizuto::ui
