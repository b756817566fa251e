// The program's own pointer pictures: the shapes the game sets and how a shape picture is cut.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

enum class PointerShape { kArrow = 0, kHand = 1, kPressedHand = 2 };

// A pointer picture with every pixel whose three channels are each 0 or 255 made transparent,
// so black and white backgrounds and pure-colour mattes vanish and the drawn shape stays.
Picture PointerPicture(const Picture& source);

// Where the pointer picture goes for a pointer at (x, y): 32 x 32 with its corner at (x - 4, y),
// or 64 x 64 at (x - 8, y) when double-sized.
Rect PointerRect(int x, int y, bool double_size);

}  // namespace mizuto::ui
