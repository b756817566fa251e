// Tiled skin fill that continues the skin pattern from the area's window position.
#include "ui/skin_fill.h"

#include <algorithm>
#include <cstring>

namespace mizuto::ui {

namespace {

int FloorMod(long long value, int modulus) {
  const long long m = value % modulus;
  return static_cast<int>(m < 0 ? m + modulus : m);
}

// The skin tiled over visible (units of target) from skin point (column, row), each skin unit
// as large as one of target's.
void FillScaled(Picture& target, const Rect& visible, const Picture& skin, int column, int row) {
  cairo_t* cr = cairo_create(target.surface());
  // Clipped to whole pixels, where neighbouring fills meet.
  const double scale = target.scale();
  const Rect to = target.PixelRect(visible);
  cairo_scale(cr, 1 / scale, 1 / scale);
  cairo_rectangle(cr, to.x, to.y, to.width, to.height);
  cairo_clip(cr);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, skin.surface(), visible.x - column, visible.y - row);
  cairo_pattern_t* pattern = cairo_get_source(cr);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  // Each skin pixel fills its unit, as the pattern stands at 100 %.
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
}

}  // namespace

void SkinFill(Picture& target, const Rect& area, const Picture& skin, int window_x, int window_y) {
  if (skin.empty() || &skin == &target) return;
  const Rect visible = Intersect(area, target.Bounds());
  if (visible.Empty()) return;
  // Window position of the first visible pixel; 64-bit so extreme offsets cannot overflow.
  const long long left = static_cast<long long>(window_x) + (visible.x - area.x);
  const long long top = static_cast<long long>(window_y) + (visible.y - area.y);
  if (target.scale() != 1 || skin.scale() != 1) {
    FillScaled(target, visible, skin, FloorMod(left, skin.width()), FloorMod(top, skin.height()));
    return;
  }
  const int first_column = FloorMod(left, skin.width());
  std::uint8_t* out = target.data();
  const std::uint8_t* in = skin.data();
  for (int row = 0; row < visible.height; ++row) {
    const int skin_row = FloorMod(top + row, skin.height());
    auto* dst =
        reinterpret_cast<std::uint32_t*>(out + (visible.y + row) * target.stride()) + visible.x;
    const auto* src = reinterpret_cast<const std::uint32_t*>(in + skin_row * skin.stride());
    int column = first_column;
    int remaining = visible.width;
    while (remaining > 0) {
      const int run = std::min(remaining, skin.width() - column);
      std::memcpy(dst, src + column, static_cast<std::size_t>(run) * 4);
      dst += run;
      remaining -= run;
      column = 0;
    }
  }
  target.MarkDirty();
}

}  // namespace mizuto::ui
