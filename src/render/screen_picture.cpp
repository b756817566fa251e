// GL takes pictures of any size up to its largest texture, so only that cap really splits them.
#include "render/screen_picture.h"

#include <algorithm>

namespace mizuto::render {

int CoveringPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

std::vector<ui::Rect> TextureTiles(int width, int height, int max_texture, bool square_only) {
  std::vector<ui::Rect> tiles;
  if (width <= 0 || height <= 0 || max_texture <= 0) return tiles;
  // For example, 1000 x 300 with max_texture 512 gives tw = min(1024, 512) = 512 and th = 512.
  // That produces two tiles: (0, 0, 512, 300) and (512, 0, 488, 300).
  int tw = std::min(CoveringPowerOfTwo(width), max_texture);
  int th = std::min(CoveringPowerOfTwo(height), max_texture);
  // When only square textures are allowed, both sides take the larger of the two.
  if (square_only) tw = th = std::max(tw, th);
  for (int y = 0; y < height; y += th) {
    for (int x = 0; x < width; x += tw) {
      tiles.push_back({x, y, std::min(tw, width - x), std::min(th, height - y)});
    }
  }
  return tiles;
}

void ScreenPicture::Upload(const ui::Picture& picture, int max_texture, bool square_only) {
  tiles_.clear();
  for (const ui::Rect& r :
       TextureTiles(picture.width(), picture.height(), max_texture, square_only)) {
    ui::Picture part(r.width, r.height);
    // Each tile gets its own picture of the tile's size, copied from the tile's place in the
    // source.
    part.Copy(picture, r, 0, 0);
    Tile tile{r, {}};
    tile.texture.Upload(part);
    tiles_.push_back(std::move(tile));
  }
}

void ScreenPicture::Draw(ScreenPainter& painter, int x, int y, float opacity) const {
  for (const Tile& t : tiles_) {
    // Each tile is drawn at its offset within the picture and at its own size, so the tiles meet
    // without gaps.
    painter.Draw(t.texture, {x + t.rect.x, y + t.rect.y, t.rect.width, t.rect.height}, opacity);
  }
}

}  // namespace mizuto::render
