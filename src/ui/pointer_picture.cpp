// Pointer pictures.
#include "ui/pointer_picture.h"

namespace mizuto::ui {

namespace {

bool Extreme(std::uint32_t channel) {
  return channel == 0 || channel == 255;
}

}  // namespace

Picture PointerPicture(const Picture& source) {
  Picture out(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const Colour c = source.GetPixel(x, y);
      // The source alpha is ignored here, so pure black, white, magenta or cyan pixels are cleared
      // whatever their alpha.
      const bool clear = Extreme((c >> 16) & 0xFF) && Extreme((c >> 8) & 0xFF) && Extreme(c & 0xFF);
      // Kept pixels are forced fully opaque, whatever alpha they had in the source.
      out.SetPixel(x, y, clear ? 0u : (c | 0xFF000000u));
    }
  }
  return out;
}

Rect PointerRect(int x, int y, bool double_size) {
  // Double size doubles both the extent and the leftward offset from the pointer position.
  return double_size ? Rect{x - 8, y, 64, 64} : Rect{x - 4, y, 32, 32};
}

}  // namespace mizuto::ui
