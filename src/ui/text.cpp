// Pango layouts for interface text: the font description, measuring and drawing.
#include "ui/text.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <memory>

namespace mizuto::ui {

namespace {

// Pango sizes are points at this resolution; the interface's point sizes assume it too.
constexpr double kDpi = 96.0;

// Releases the layout's reference when a LayoutPtr goes out of scope.
struct LayoutDeleter {
  void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Destroys the owned cairo context with its LayoutPtr-style holder.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using ContextPtr = std::unique_ptr<cairo_t, ContextDeleter>;

// Greyscale antialiasing: subpixel colour fringes would show once pictures become textures.
void SetFontOptions(PangoContext* context) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  // Hinted metrics keep measured widths whole pixels, so measuring and drawing agree.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
}

LayoutPtr MakeLayout(cairo_t* cr, std::string_view text, const TextStyle& style) {
  // Resolution and font options are set on the layout's context, and pango_layout_context_changed
  // makes the layout pick them up.
  LayoutPtr layout(pango_cairo_create_layout(cr));
  PangoContext* context = pango_layout_get_context(layout.get());
  pango_cairo_context_set_resolution(context, kDpi);
  SetFontOptions(context);
  pango_layout_context_changed(layout.get());

  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.family.c_str());
  // A non-finite or non-positive size becomes 1 point; 9 points become 9 * 1024 = 9216 Pango
  // units.
  const double points = std::isfinite(style.points) && style.points > 0 ? style.points : 1.0;
  pango_font_description_set_size(font, static_cast<gint>(std::lround(points * PANGO_SCALE)));
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  pango_layout_set_font_description(layout.get(), font);
  // The layout keeps its own copy of the description, so it is freed at once.
  pango_font_description_free(font);

  // Texts end at a NUL byte as the old string handling did; Pango would reject it anyway.
  text = text.substr(0, text.find('\0'));
  // iconv's output is always valid UTF-8, which Pango insists on.
  const std::string utf8 = ToUtf8(text, style.charset);
  // The 8-bit text is converted from the style's code page before Pango sees it.
  pango_layout_set_text(layout.get(), utf8.data(), static_cast<int>(utf8.size()));
  return layout;
}

// A context on a 1 x 1 surface for measuring without a target picture.
cairo_t* MeasuringContext() {
  // Same per-thread 1 x 1 picture and context as the view's; the picture is declared first and
  // outlives the context.
  thread_local Picture pixel(1, 1);
  thread_local ContextPtr context(cairo_create(pixel.surface()));
  return context.get();
}

void SetWrapping(PangoLayout* layout, int width, TextAlign align) {
  // A width of 0 or less sets -1, which turns wrapping off; positive widths are pixels scaled to
  // Pango units.
  pango_layout_set_width(layout, width > 0 ? width * PANGO_SCALE : -1);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  pango_layout_set_alignment(layout, align == TextAlign::kCenter  ? PANGO_ALIGN_CENTER
                                     : align == TextAlign::kRight ? PANGO_ALIGN_RIGHT
                                                                  : PANGO_ALIGN_LEFT);
}

void SetColour(cairo_t* cr, Colour colour) {
  // Colour is packed with alpha in bits 24-31 and red, green, blue below it.
  cairo_set_source_rgba(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                        (colour & 0xFF) / 255.0, (colour >> 24) / 255.0);
}

}  // namespace

TextSize MeasureText(std::string_view text, const TextStyle& style) {
  // Laid out unwrapped, so the size is that of one line box per line.
  LayoutPtr layout = MakeLayout(MeasuringContext(), text, style);
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout.get(), &width, &height);
  return {width, height};
}

void DrawText(Picture& target, int x, int y, std::string_view text, const TextStyle& style,
              Colour colour) {
  // Nothing is drawn for an empty target or text.
  if (target.empty() || text.empty()) return;
  ContextPtr cr(cairo_create(target.surface()));
  LayoutPtr layout = MakeLayout(cr.get(), text, style);
  SetColour(cr.get(), colour);
  cairo_move_to(cr.get(), x, y);
  pango_cairo_show_layout(cr.get(), layout.get());
}

int DrawWrappedText(Picture& target, const Rect& rect, std::string_view text,
                    const TextStyle& style, Colour colour, TextAlign align) {
  if (target.empty() || rect.Empty()) return 0;
  ContextPtr cr(cairo_create(target.surface()));
  LayoutPtr layout = MakeLayout(cr.get(), text, style);
  SetWrapping(layout.get(), rect.width, align);
  int width = 0;
  int height = 0;
  // Measured before clipping, so the returned height includes lines cut off by rect.
  pango_layout_get_pixel_size(layout.get(), &width, &height);
  cairo_rectangle(cr.get(), rect.x, rect.y, rect.width, rect.height);
  cairo_clip(cr.get());
  SetColour(cr.get(), colour);
  cairo_move_to(cr.get(), rect.x, rect.y);
  pango_cairo_show_layout(cr.get(), layout.get());
  return height;
}

int MeasureWrappedText(std::string_view text, const TextStyle& style, int width, TextAlign align) {
  LayoutPtr layout = MakeLayout(MeasuringContext(), text, style);
  SetWrapping(layout.get(), width, align);
  int measured_width = 0;
  int height = 0;
  // Only the height is returned; the width Pango reports is discarded.
  pango_layout_get_pixel_size(layout.get(), &measured_width, &height);
  return height;
}

}  // namespace mizuto::ui
