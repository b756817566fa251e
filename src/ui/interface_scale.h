// How large the game's own bars, menus and windows stand on the screen: every size of the
// interface is given in units, and the screen shows each unit as `percent` / 100 pixels.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

// The sizes the View menu offers, beside "Automatic".
inline constexpr int kInterfacePercents[] = {100, 150, 200};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class InterfaceScale {
 public:
  InterfaceScale() = default;
  // Any percent below 100 counts as 100.
  explicit InterfaceScale(int percent) : percent_(percent < 100 ? 100 : percent) {}

  int percent() const { return percent_; }
  double factor() const { return percent_ / 100.0; }

  // Units to pixels: edges are rounded on their own, as a picture of this scale covers them.
  int ToPixels(int units) const;
  Rect ToPixels(const Rect& units) const;
  // The unit a pixel lies in.
  int ToUnits(int pixels) const;
  Point ToUnits(int x, int y) const { return {ToUnits(x), ToUnits(y)}; }
  // The units that cover this many pixels, the last one perhaps in part.
  int UnitsCovering(int pixels) const;

  friend bool operator==(const InterfaceScale&, const InterfaceScale&) = default;

 private:
  int percent_ = 100;
};

// The unit a pixel lies in, units being `scale` pixels wide with their edges rounded on their
// own (as Picture::PixelRect and InterfaceScale::ToPixels give them).
int UnitOfPixel(int pixel, double scale);

// The nearest offered size to the desktop's: GDK_SCALE when it holds a whole number from 1 up
// (1 gives 100, 2 and more 200), else the display's dots per inch with 96 as 100 % (a size
// halfway between two takes the larger); 100 when neither says anything.
int DesktopScalePercent(const char* gdk_scale, float dpi);

}  // namespace mizuto::ui
