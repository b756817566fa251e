// Bar text helpers over the shared Pango text drawing.
#include "ui/bar_text.h"

namespace mizuto::ui {

// Family and charset come from the bar font and bold is always forced; the other TextStyle fields
// keep their defaults.
TextStyle BarStyle(const BarFont& font, double points) {
  TextStyle style;
  style.family = font.family;
  style.points = points;
  style.bold = true;
  style.charset = font.charset;
  return style;
}

int MeasuredWidth(std::string_view text, const TextStyle& style) {
  return MeasureText(text, style).width;
}

void DrawShadowedText(Picture& target, int x, int y, std::string_view text, const TextStyle& style,
                      Colour colour, int offset, Colour shadow) {
  // The shadow goes down first so the coloured text lands on top of it.
  DrawText(target, x + offset, y + offset, text, style, shadow);
  DrawText(target, x, y, text, style, colour);
}

}  // namespace mizuto::ui
