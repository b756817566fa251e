// Every picture goes through the black-is-transparent rule of the scene's textures.
#include "render/texture_pictures.h"

#include <algorithm>

#include "render/face_textures.h"

namespace mizuto::render {

namespace {

// The result is always width × height, even when the source or the rectangle is empty. Otherwise
// the rectangle is scaled onto the whole result and its black turned transparent.
ui::Picture Stretched(const ui::Picture& source, const ui::Rect& from, int width, int height) {
  ui::Picture out(width, height);
  if (source.empty() || from.Empty()) return out;
  out.StretchCopy(source, from, out.Bounds());
  BlackToTransparent(out);
  return out;
}

}  // namespace

ui::Picture BorderPicture(const ui::Picture& source, bool square_only) {
  if (source.empty()) return {};
  // Square-only devices get 32 × 32; others get 64 × 32.
  return Stretched(source, source.Bounds(), square_only ? 32 : 64, 32);
}

PlatformPictures MakePlatformPictures(const ui::Picture& platform, const ui::Picture& logo,
                                      bool high_resolution) {
  PlatformPictures out;
  if (!platform.empty()) out.top = Stretched(platform, platform.Bounds(), 256, 256);
  const int logo_size = high_resolution ? 128 : 64;
  if (!logo.empty()) out.logo = Stretched(logo, logo.Bounds(), logo_size, logo_size);
  return out;
}

std::array<ui::Picture, kSmallTilePieces> CutSmallTiles(const ui::Picture& strip, int size) {
  std::array<ui::Picture, kSmallTilePieces> out;
  if (strip.empty()) return out;
  // Cells are squares of the strip's height; max keeps a zero height from dividing by zero. A 224
  // × 32 strip has 7 cells, so the joker takes cell 6. Pieces past the last cell stay empty.
  const int cell = strip.height();
  const int cells = strip.width() / std::max(cell, 1);
  if (cells <= 0) return out;
  for (int i = 0; i < kSmallTilePieces; ++i) {
    const int from = i == kJokerIndex ? cells - 1 : i;
    if (from >= cells) continue;
    out[i] = Stretched(strip, {from * cell, 0, cell, cell}, size, size);
  }
  return out;
}

std::array<ui::Picture, 10> CutDigits(const ui::Picture& digits) {
  std::array<ui::Picture, 10> out;
  if (digits.empty()) return out;
  // A 320-pixel-wide picture gives 32-pixel cells. Each digit takes the full height and is scaled
  // to 32 × 32.
  const int cell = std::max(digits.width() / 10, 1);
  for (int d = 0; d < 10; ++d) {
    out[d] = Stretched(digits, {d * cell, 0, cell, digits.height()}, 32, 32);
  }
  return out;
}

}  // namespace mizuto::render
