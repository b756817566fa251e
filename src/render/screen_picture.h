// A screen picture of any size as a grid of texture tiles, each no larger than the device takes.
#pragma once

#include <vector>

#include "render/screen_painter.h"
#include "render/screen_texture.h"

namespace mizuto::render {

// Smallest power of two not below n (1 for n below 1).
int CoveringPowerOfTwo(int n);

// The tiles of a width x height picture, row by row: each tile the smallest power of two that
// covers the picture in its direction, capped by max_texture, square when the device needs it;
// tiles at the right and bottom edges are cut to the picture.
std::vector<ui::Rect> TextureTiles(int width, int height, int max_texture, bool square_only);

class ScreenPicture {
 public:
  // Replaces the tiles with the picture's pixels.
  void Upload(const ui::Picture& picture, int max_texture, bool square_only = false);
  // Draws the picture with its top-left corner at (x, y), at its own size.
  void Draw(ScreenPainter& painter, int x, int y, float opacity = 1.0f) const;
  bool empty() const { return tiles_.empty(); }
  std::size_t tile_count() const { return tiles_.size(); }

 private:
  struct Tile {
    ui::Rect rect;
    ScreenTexture texture;
  };
  std::vector<Tile> tiles_;
};

}  // namespace mizuto::render
