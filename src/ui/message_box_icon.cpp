// Message icons: a warning triangle, an error disc, information and question discs.
#include "ui/message_box_icon.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace mizuto::ui {

namespace {

// Lets the unique_ptr in MessageIcon destroy the Cairo context when it is reset or goes out of
// scope.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Fills a circle of radius 14.5 centred on the 32-unit icon. A radial shade runs from a highlight
// near (12, 10), each channel lighter by 0.35 and capped at 1, out to the given colour at the
// edge. fill_preserve keeps the path for the 60% black outline drawn afterwards.
void Disc(cairo_t* c, double r, double g, double b) {
  cairo_pattern_t* shade = cairo_pattern_create_radial(12, 10, 2, 16, 16, 16);
  cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, r + 0.35), std::min(1.0, g + 0.35),
                                   std::min(1.0, b + 0.35));
  cairo_pattern_add_color_stop_rgb(shade, 1, r, g, b);
  cairo_arc(c, 16, 16, 14.5, 0, 2 * M_PI);
  cairo_set_source(c, shade);
  cairo_fill_preserve(c);
  cairo_pattern_destroy(shade);
  cairo_set_source_rgba(c, 0, 0, 0, 0.6);
  cairo_set_line_width(c, 1.2);
  cairo_stroke(c);
}

// Centres the glyph's ink box on (16, 16). Subtracting the bearings places the visible shape, not
// the text origin, at the centre, so "i" and "?" both sit in the middle of the disc.
void Glyph(cairo_t* c, const char* text, double size, double r, double g, double b) {
  cairo_select_font_face(c, "DejaVu Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(c, size);
  cairo_text_extents_t extents;
  cairo_text_extents(c, text, &extents);
  cairo_move_to(c, 16 - extents.width / 2 - extents.x_bearing,
                16 - extents.height / 2 - extents.y_bearing);
  cairo_set_source_rgb(c, r, g, b);
  cairo_show_text(c, text);
}

}  // namespace

Picture MessageIcon(MessageKind kind) {
  // Returns before any surface is made, so the custom kind gets an empty picture.
  if (kind == MessageKind::kCustom) return {};
  Picture icon(kMessageIconSize, kMessageIconSize);
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(icon.surface()));
  cairo_t* c = cr.get();
  switch (kind) {
    case MessageKind::kWarning:
      // The triangle's apex is at the top centre and its base lies along y = 29. The "!" below is
      // placed at fixed coordinates rather than measured.
      cairo_move_to(c, 16, 2);
      cairo_line_to(c, 30.5, 29);
      cairo_line_to(c, 1.5, 29);
      cairo_close_path(c);
      cairo_set_source_rgb(c, 1.0, 0.82, 0.15);
      cairo_fill_preserve(c);
      cairo_set_source_rgba(c, 0, 0, 0, 0.7);
      cairo_set_line_width(c, 1.2);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_stroke(c);
      cairo_set_source_rgb(c, 0, 0, 0);
      cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(c, 19);
      cairo_move_to(c, 12.8, 27);
      cairo_show_text(c, "!");
      break;
    case MessageKind::kError:
      Disc(c, 0.8, 0.1, 0.1);
      cairo_set_source_rgb(c, 1, 1, 1);
      cairo_set_line_width(c, 3.5);
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      cairo_move_to(c, 10.5, 10.5);
      cairo_line_to(c, 21.5, 21.5);
      cairo_move_to(c, 21.5, 10.5);
      cairo_line_to(c, 10.5, 21.5);
      cairo_stroke(c);
      break;
    case MessageKind::kInformation:
      Disc(c, 0.15, 0.35, 0.85);
      Glyph(c, "i", 21, 1, 1, 1);
      break;
    case MessageKind::kConfirmation:
      Disc(c, 0.15, 0.35, 0.85);
      Glyph(c, "?", 21, 1, 1, 1);
      break;
    case MessageKind::kCustom:
      break;
  }
  // Destroys the context before the surface is marked dirty and the picture is moved out.
  cr.reset();
  icon.MarkDirty();
  return icon;
}

}  // namespace mizuto::ui
