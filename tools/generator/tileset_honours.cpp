// Winds and dragons: large characters, and a framed design for the white dragon.
#include "generator/paint.h"
#include "generator/tileset_draw.h"

namespace mizuto::generator {

void DrawWind(cairo_t* cr, const TileStyle& style, int wind) {
  static const char* const kWinds[] = {"北", "南", "東", "西"};
  InkText(cr, style, kWinds[wind], 32, 40, 44, style.ink, true);
}

void DrawDragon(cairo_t* cr, const TileStyle& s, int dragon) {
  if (dragon == 0) {
    InkText(cr, s, "中", 32, 40, 46, s.red, true);
    return;
  }
  if (dragon == 1) {
    InkText(cr, s, "發", 32, 40, 44, s.green, true);
    return;
  }
  // The white dragon: a double frame with stepped corners, blue on the face colour.
  cairo_set_line_width(cr, 3.2);
  RoundedRect(cr, 11, 12, 42, 56, 3);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  SetColour(cr, s.blue);
  if (s.glow) {
    cairo_save(cr);
    SetColour(cr, WithAlpha(s.blue, 0.25));
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1.3);
  RoundedRect(cr, 16, 17, 32, 46, 2);
  SetColour(cr, s.blue);
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner % 2 ? 48 : 16, y = corner / 2 ? 63 : 17;
    cairo_rectangle(cr, x - 3, y - 3, 6, 6);
    FillInk(cr, s, s.red);
  }
}

}  // namespace mizuto::generator
