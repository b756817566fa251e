// The mood pictures of the side panel: built from the archive's numbered bitmaps, and the
// choice of one by how the game is going.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/game_mode.h"
#include "core/random.h"
#include "ui/picture.h"

namespace mizuto::ui {

inline constexpr int kMoodPictureCount = 15;
inline constexpr int kMoodWidth = 92;
inline constexpr int kMoodHeight = 166;

// The decoded numbered bitmap of the archive; an empty picture when it is missing.
using NumberedBitmap = std::function<Picture(int number)>;

// Fifteen pictures: for each base 14, 17, 20, 23 and 37 the base, the base with overlay b + 1,
// and that with overlay b + 2, each overlay drawn at its base's offset with its top-left colour
// as transparent. A missing base leaves its three pictures empty.
std::vector<Picture> BuildMoodPictures(const NumberedBitmap& bitmap);

// Draws the picture at (x, y) with its top-left colour as transparent; nothing when empty.
void DrawMoodPicture(Picture& target, const Picture& mood, int x, int y);

}  // namespace mizuto::ui
