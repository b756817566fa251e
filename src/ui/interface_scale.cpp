// Unit and pixel conversions of the interface, and the desktop's scale rounded to our sizes.
#include "ui/interface_scale.h"

#include <cmath>
#include <cstdlib>

namespace mizuto::ui {

namespace {

constexpr float kBaseDpi = 96;

int NearestOffered(double factor) {
  int best = kInterfacePercents[0];
  for (int percent : kInterfacePercents) {
    if (std::abs(percent - factor * 100) <= std::abs(best - factor * 100)) best = percent;
  }
  return best;
}

}  // namespace

int InterfaceScale::ToPixels(int units) const {
  return static_cast<int>(std::lround(units * factor()));
}

Rect InterfaceScale::ToPixels(const Rect& units) const {
  const int left = ToPixels(units.x);
  const int top = ToPixels(units.y);
  return {left, top, ToPixels(units.x + units.width) - left,
          ToPixels(units.y + units.height) - top};
}

int UnitOfPixel(int pixel, double scale) {
  // Unit u starts at the pixel lround(u * scale): the last unit whose start is not past the
  // pixel, that is whose start lies before the pixel's end.
  return static_cast<int>(std::ceil((pixel + 0.5) / scale)) - 1;
}

int InterfaceScale::ToUnits(int pixels) const {
  return UnitOfPixel(pixels, factor());
}

int InterfaceScale::UnitsCovering(int pixels) const {
  return static_cast<int>(std::ceil(pixels / factor()));
}

int DesktopScalePercent(const char* gdk_scale, float dpi) {
  if (gdk_scale != nullptr && *gdk_scale != '\0') {
    char* end = nullptr;
    const long whole = std::strtol(gdk_scale, &end, 10);
    if (*end == '\0' && whole >= 1) return NearestOffered(static_cast<double>(whole));
  }
  if (std::isfinite(dpi) && dpi > 0) return NearestOffered(dpi / kBaseDpi);
  return 100;
}

}  // namespace mizuto::ui
