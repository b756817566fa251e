// Where the four-tile layout's tiles stand in the program's 1024 x 768 window, and whether a
// screenshot shows one there, for end-to-end tests that click them.
#pragma once

#include "ui/picture.h"

namespace mizuto::testing {

// The four free tiles stand on one row of the 1024 x 768 client area.
inline constexpr int kTileRow = 238;
inline constexpr int kTileColumns[] = {119, 271, 424, 576};
// The board, without the bars above and below it (the status bar's clock moves).
inline constexpr ui::Rect kBoardArea{0, 70, 930, 670};

inline ui::Rect TileBox(int column) {
  return {column - 20, kTileRow - 28, 40, 56};
}

// Whether an ivory tile face covers the place: the garden behind it is seldom that light.
inline bool ShowsTileAt(const ui::Picture& shot, int column) {
  const ui::Rect box = TileBox(column);
  int light = 0;
  int samples = 0;
  for (int y = box.y; y < box.y + box.height; y += 2) {
    for (int x = box.x; x < box.x + box.width; x += 2) {
      const ui::Colour c = shot.GetPixel(x, y);
      ++samples;
      if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 170) ++light;
    }
  }
  return light * 100 > samples * 35;
}

}  // namespace mizuto::testing
