// Cairo and Pango drawing on ui::Picture for the generator: colours, shapes and centred text.
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string_view>

#include "ui/picture.h"

namespace mizuto::generator {

// A colour with channels 0..1, the form Cairo takes.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Rgba Hex(unsigned rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}
Rgba Mix(const Rgba& a, const Rgba& b, double t);
Rgba WithAlpha(const Rgba& c, double alpha);
// Brighter (amount > 0) or darker (amount < 0) by moving toward white or black.
Rgba Shade(const Rgba& c, double amount);

// A drawing context over a picture; the picture must outlive it.
class Canvas {
 public:
  explicit Canvas(ui::Picture& picture);
  cairo_t* cr() const { return cr_.get(); }
  // Pixels changed through cairo become visible to the picture's pixel access when the canvas
  // is flushed or destroyed.
  void Flush();

 private:
  struct Deleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  };
  std::unique_ptr<cairo_t, Deleter> cr_;
};

void SetColour(cairo_t* cr, const Rgba& colour);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path with a vertical gradient from top to bottom colours over y0..y1.
void FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom,
                  bool preserve = false);
// Fills the current path with a radial gradient from inner (at the centre) to outer.
void FillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgba& inner,
                const Rgba& outer, bool preserve = false);

struct FontSpec {
  std::string_view family = "DejaVu Sans";
  double pixels = 12;
  bool bold = false;
  bool italic = false;
};

// Adds the outline of UTF-8 text to the current path with its inked box centred on (cx, cy),
// so that glyphs of any font sit visually in the middle; returns the inked width and height.
struct InkSize {
  double width = 0, height = 0;
};
InkSize AddTextPath(cairo_t* cr, std::string_view utf8, const FontSpec& font, double cx, double cy);
// The inked size the text would have.
InkSize MeasureInk(std::string_view utf8, const FontSpec& font);
// Text filled in one colour, centred by its ink on (cx, cy).
void DrawCentredText(cairo_t* cr, std::string_view utf8, const FontSpec& font, double cx, double cy,
                     const Rgba& colour);
// Text with its logical box's top-left at (x, y), for lines of writing.
void DrawTextAt(cairo_t* cr, std::string_view utf8, const FontSpec& font, double x, double y,
                const Rgba& colour);

// Sets every pixel of the picture to shade(x, y), opaque; for noise-based pictures.
void ShadePixels(ui::Picture& picture, const std::function<Rgba(int, int)>& shade);

// The CJK family used for the character tiles and the honours.
inline constexpr std::string_view kCjkFamily = "WenQuanYi Micro Hei";

}  // namespace mizuto::generator
