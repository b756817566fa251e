// Darkening and lightening of picture areas by a clamped amount per colour channel.
#include <algorithm>

#include "ui/picture.h"
#include "ui/pixel.h"

namespace mizuto::ui {

void Picture::AdjustChannels(const Rect& rect, int red, int green, int blue) {
  const Rect r =
      Intersect(PixelRect(Intersect(rect, Bounds())), {0, 0, pixel_width_, pixel_height_});
  if (r.Empty()) return;
  const auto shift = [](std::uint32_t colour, int bit, int amount) {
    const int value = std::clamp(static_cast<int>((colour >> bit) & 0xFF) + amount, 0, 255);
    return static_cast<std::uint32_t>(value) << bit;
  };
  for (int y = r.y; y < r.y + r.height; ++y) {
    std::uint32_t* row = Row(y) + r.x;
    for (int i = 0; i < r.width; ++i) {
      // Work on the straight colour so a half-transparent pixel darkens like an opaque one.
      const Colour colour = Unpremultiply(row[i]);
      if ((colour >> 24) == 0) continue;
      row[i] = Premultiply((colour & 0xFF000000u) | shift(colour, 16, red) |
                           shift(colour, 8, green) | shift(colour, 0, blue));
    }
  }
  MarkDirty();
}

}  // namespace mizuto::ui
