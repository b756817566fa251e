// The pictures of the board scene besides the faces, cut and sized as their textures want them:
// borders, platform, small tile set and digits.
#pragma once

#include <array>
#include <vector>

#include "ui/picture.h"

namespace mizuto::render {

// A border texture: the picture stretched to 64 x 32 (32 x 32 on square-only devices), black
// transparent.
ui::Picture BorderPicture(const ui::Picture& source, bool square_only);

// The platform's front (256 x 256) and its logo (64 x 64, or 128 x 128 with high resolution).
struct PlatformPictures {
  ui::Picture top;
  ui::Picture logo;
};
PlatformPictures MakePlatformPictures(const ui::Picture& platform, const ui::Picture& logo,
                                      bool high_resolution);

// The small tile set: pieces 1..7 at index 0..6 and the joker, the strip's last cell, at 7. The
// strip holds square cells of its height side by side; a strip of seven has the seventh piece
// stand in as the joker. Cells the strip lacks stay empty. size: 32, or 64 with high resolution.
inline constexpr int kSmallTilePieces = 8;
inline constexpr int kJokerIndex = 7;
std::array<ui::Picture, kSmallTilePieces> CutSmallTiles(const ui::Picture& strip, int size);

// Digits 0..9 from ten 32 x 32 cells side by side (cells scaled when the picture is another
// width), black transparent.
std::array<ui::Picture, 10> CutDigits(const ui::Picture& digits);

}  // namespace mizuto::render
