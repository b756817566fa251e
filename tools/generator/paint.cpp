// Cairo and Pango helpers of the generator.
#include "generator/paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace mizuto::generator {

// Blends each channel, alpha included, as a + (b - a) * t. t is not clamped; t = 0 gives a and t =
// 1 gives b.
Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Rgba WithAlpha(const Rgba& c, double alpha) {
  return {c.r, c.g, c.b, alpha};
}

// A positive amount moves toward white, a negative one toward black, keeping the alpha; the
// strength is capped at 1. So Shade(c, -0.25) is a quarter of the way to black.
Rgba Shade(const Rgba& c, double amount) {
  const Rgba target = amount >= 0 ? Rgba{1, 1, 1, c.a} : Rgba{0, 0, 0, c.a};
  return Mix(c, target, std::min(1.0, std::abs(amount)));
}

Canvas::Canvas(ui::Picture& picture) : cr_(cairo_create(picture.surface())) {}

void Canvas::Flush() {
  // Must be called after drawing and before the picture's pixels are read, so that any drawing
  // cairo still holds back reaches the surface.
  cairo_surface_flush(cairo_get_target(cr_.get()));
}

void SetColour(cairo_t* cr, const Rgba& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is cut to half the shorter side, so a large radius gives a pill shape instead of
  // crossing arcs.
  const double r = std::min({radius, w / 2, h / 2});
  // A new sub-path keeps the first arc from being joined by a line to any earlier current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Scaling a unit circle gives the ellipse. Cairo keeps the path in device space, so restoring
  // the transform afterwards leaves the ellipse in place and undoes only the scale.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom,
                  bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, p);
  // With preserve, the path survives the fill so a stroke can follow. The pattern is destroyed
  // right after, once cairo has used it for the fill.
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void FillRadial(cairo_t* cr, double cx, double cy, double radius, const Rgba& inner,
                const Rgba& outer, bool preserve) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
  cairo_set_source(cr, p);
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Overwrites every pixel with an opaque colour: the top byte is forced to 0xFF, so the alpha that
// shade returns is ignored. Channels are clamped to [0, 1] and rounded, so 0.5 becomes 128.
void ShadePixels(ui::Picture& picture, const std::function<Rgba(int, int)>& shade) {
  const auto channel = [](double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(picture.data() + y * picture.stride());
    for (int x = 0; x < picture.width(); ++x) {
      const Rgba c = shade(x, y);
      row[x] = 0xFF000000u | channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
    }
  }
  // The pixels were written behind cairo's back, so it must be told they changed before it draws
  // on or reads the surface again.
  picture.MarkDirty();
}

namespace {

struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Layouts at a fixed 72 dpi so that sizes are pixels, with greyscale antialiasing and no hinting
// (hinting would make the output depend on the pixel grid in ways that read poorly when scaled).
LayoutPtr MakeLayout(cairo_t* cr, std::string_view utf8, const FontSpec& font) {
  LayoutPtr layout(pango_cairo_create_layout(cr));
  PangoContext* context = pango_layout_get_context(layout.get());
  pango_cairo_context_set_resolution(context, 72.0);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // The layout caches its context's settings, so it must be told of the new resolution and font
  // options before the text is set.
  pango_layout_context_changed(layout.get());

  PangoFontDescription* desc = pango_font_description_new();
  const std::string family(font.family);
  pango_font_description_set_family(desc, family.c_str());
  // The size is absolute and given in Pango units; at 72 dpi, font.pixels is the size in pixels.
  pango_font_description_set_absolute_size(desc, font.pixels * PANGO_SCALE);
  pango_font_description_set_weight(desc, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(desc, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout.get(), desc);
  pango_font_description_free(desc);
  // An explicit length is passed because the view need not end in a null.
  pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

cairo_t* ScratchContext() {
  // A 1 x 1 picture made once per thread gives measuring a context without needing a real picture.
  thread_local ui::Picture pixel(1, 1);
  thread_local Canvas canvas(pixel);
  return canvas.cr();
}

}  // namespace

InkSize MeasureInk(std::string_view utf8, const FontSpec& font) {
  LayoutPtr layout = MakeLayout(ScratchContext(), utf8, font);
  PangoRectangle ink, logical;
  // Ink extents cover the pixels the glyphs actually paint, not the line's logical box. Both come
  // in Pango units and are divided by PANGO_SCALE.
  pango_layout_get_extents(layout.get(), &ink, &logical);
  return {ink.width / double(PANGO_SCALE), ink.height / double(PANGO_SCALE)};
}

InkSize AddTextPath(cairo_t* cr, std::string_view utf8, const FontSpec& font, double cx,
                    double cy) {
  LayoutPtr layout = MakeLayout(cr, utf8, font);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  const double w = ink.width / double(PANGO_SCALE), h = ink.height / double(PANGO_SCALE);
  // ink.x and ink.y offset the painted box from the layout's origin; subtracting them centres the
  // glyphs themselves on (cx, cy). Example: with w = 20, h = 30, ink.x = 2, ink.y = 5 and centre
  // (50, 50), the layout starts at (38, 30).
  const double x = cx - w / 2 - ink.x / double(PANGO_SCALE);
  const double y = cy - h / 2 - ink.y / double(PANGO_SCALE);
  cairo_move_to(cr, x, y);
  // Adds the glyph outlines to the current path without painting them; the caller fills, so it
  // should clear the path first, as DrawCentredText does.
  pango_cairo_layout_path(cr, layout.get());
  return {w, h};
}

void DrawCentredText(cairo_t* cr, std::string_view utf8, const FontSpec& font, double cx, double cy,
                     const Rgba& colour) {
  cairo_new_path(cr);
  AddTextPath(cr, utf8, font, cx, cy);
  SetColour(cr, colour);
  cairo_fill(cr);
}

void DrawTextAt(cairo_t* cr, std::string_view utf8, const FontSpec& font, double x, double y,
                const Rgba& colour) {
  LayoutPtr layout = MakeLayout(cr, utf8, font);
  // Here (x, y) is the layout's top-left corner, not its centre, and the text is painted at once
  // in the given colour.
  cairo_move_to(cr, x, y);
  SetColour(cr, colour);
  pango_cairo_show_layout(cr, layout.get());
  // Clears the current point so that later path building does not start from where the text ended.
  cairo_new_path(cr);
}

}  // namespace mizuto::generator
