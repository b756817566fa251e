// Vector icons for the twelve toolbar buttons: simple shapes readable at 16 pixels.
#include "ui/toolbar_icons.h"

#include <cairo.h>

#include <cmath>
#include <memory>

namespace mizuto::ui {

namespace {

// Lets unique_ptr call cairo_destroy on the context when DrawToolIcon returns.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Disabled icons swap every fill colour for one grey. Bits 16 to 23, 8 to 15 and 0 to 7 become
// cairo's red, green and blue, each scaled from 0..255 to 0..1.
void Colour(cairo_t* cr, Colour c, bool enabled) {
  if (!enabled) c = Rgb(140, 140, 140);
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       (c & 0xFF) / 255.0);
}

// Fill in colour with a dark outline, the look every icon shares.
void FillOutlined(cairo_t* cr, ui::Colour fill, bool enabled) {
  Colour(cr, fill, enabled);
  // The preserved path lets the stroke outline the same shape just filled. The outline colour
  // ignores enabled, so disabled icons keep their dark edge.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Closed path of a horizontal arrow from x0 to its tip at x1: a shaft 4 pixels thick (y ± 2) and a
// head 5 long and 10 tall. dir flips the head so the arrow points whichever way x1 lies. Example:
// (15, 8, 1) runs the shaft from 15 to 6 and the tip at 1.
void Arrow(cairo_t* cr, double x0, double y, double x1) {
  const double dir = x1 > x0 ? 1 : -1;
  cairo_move_to(cr, x0, y - 2);
  cairo_line_to(cr, x1 - dir * 5, y - 2);
  cairo_line_to(cr, x1 - dir * 5, y - 5);
  cairo_line_to(cr, x1, y);
  cairo_line_to(cr, x1 - dir * 5, y + 5);
  cairo_line_to(cr, x1 - dir * 5, y + 2);
  cairo_line_to(cr, x0, y + 2);
  cairo_close_path(cr);
}

// Centres the glyphs' ink box on the icon centre (8, 8); subtracting the bearings moves from the
// ink box to the text origin that cairo_move_to needs.
void Letter(cairo_t* cr, const char* text, double size, ui::Colour colour, bool enabled) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text, &ext);
  cairo_move_to(cr, 8 - ext.width / 2 - ext.x_bearing, 8 - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, text);
  FillOutlined(cr, colour, enabled);
}

// Coordinates are in the 16 x 16 icon space. Half-pixel positions put the 1-pixel outlines on
// pixel centres. Each FillOutlined consumes the path built before it, so parts with different
// colours are built and filled one after another. kNone draws nothing.
void Draw(cairo_t* cr, ToolButton button, bool enabled) {
  switch (button) {
    case ToolButton::kNew:  // a four-pointed star: a fresh deal
      cairo_move_to(cr, 8, 0.5);
      cairo_line_to(cr, 10, 6);
      cairo_line_to(cr, 15.5, 8);
      cairo_line_to(cr, 10, 10);
      cairo_line_to(cr, 8, 15.5);
      cairo_line_to(cr, 6, 10);
      cairo_line_to(cr, 0.5, 8);
      cairo_line_to(cr, 6, 6);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(255, 220, 80), enabled);
      break;
    case ToolButton::kBack:
      Arrow(cr, 15, 8, 1);
      FillOutlined(cr, Rgb(120, 200, 255), enabled);
      break;
    case ToolButton::kHint:  // a light bulb
      cairo_arc(cr, 8, 6, 5, 0, 2 * M_PI);
      FillOutlined(cr, Rgb(255, 240, 120), enabled);
      cairo_rectangle(cr, 5.5, 11.5, 5, 4);
      FillOutlined(cr, Rgb(180, 180, 180), enabled);
      break;
    case ToolButton::kShuffle:  // two crossing arrows
      Arrow(cr, 1, 4.5, 15);
      FillOutlined(cr, Rgb(150, 230, 150), enabled);
      Arrow(cr, 15, 11.5, 1);
      FillOutlined(cr, Rgb(255, 170, 120), enabled);
      break;
    case ToolButton::kPause:
      // Both bars go into one path and are filled and outlined together.
      cairo_rectangle(cr, 3.5, 2.5, 3.5, 11);
      cairo_rectangle(cr, 9.5, 2.5, 3.5, 11);
      FillOutlined(cr, Rgb(230, 230, 255), enabled);
      break;
    case ToolButton::kMusic:  // a quaver
      cairo_arc(cr, 5, 12.5, 2.8, 0, 2 * M_PI);
      FillOutlined(cr, Rgb(255, 190, 230), enabled);
      cairo_rectangle(cr, 7, 1.5, 1.8, 11);
      cairo_move_to(cr, 8.8, 1.5);
      cairo_line_to(cr, 14, 5);
      cairo_line_to(cr, 8.8, 5.5);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(255, 190, 230), enabled);
      break;
    case ToolButton::kSelect:  // a grid of layouts
      // i % 2 picks the column and i / 2 the row: four 6-pixel squares at 1.5 and 8.5 on each
      // axis.
      for (int i = 0; i < 4; ++i) cairo_rectangle(cr, 1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6);
      FillOutlined(cr, Rgb(200, 220, 255), enabled);
      break;
    case ToolButton::kAbout:
      cairo_arc(cr, 8, 8, 7, 0, 2 * M_PI);
      FillOutlined(cr, Rgb(90, 140, 230), enabled);
      Letter(cr, "i", 11, kWhite, enabled);
      break;
    case ToolButton::kHall:  // a cup
      cairo_move_to(cr, 3, 1.5);
      cairo_line_to(cr, 13, 1.5);
      // Two Bézier curves form the cup's rounded bowl down to its foot at (8, 10).
      cairo_curve_to(cr, 13, 8, 11, 10, 8, 10);
      cairo_curve_to(cr, 5, 10, 3, 8, 3, 1.5);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(255, 200, 60), enabled);
      cairo_rectangle(cr, 7, 10, 2, 3);
      cairo_rectangle(cr, 4.5, 13, 7, 2.5);
      FillOutlined(cr, Rgb(255, 200, 60), enabled);
      break;
    case ToolButton::kHelp:
      cairo_arc(cr, 8, 8, 7, 0, 2 * M_PI);
      FillOutlined(cr, Rgb(100, 200, 120), enabled);
      Letter(cr, "?", 11, kWhite, enabled);
      break;
    case ToolButton::k2D3D:  // a cube
      // Top, left and right faces, each lighter than the next, so the cube reads as lit from
      // above.
      cairo_move_to(cr, 8, 1);
      cairo_line_to(cr, 14.5, 4.5);
      cairo_line_to(cr, 8, 8);
      cairo_line_to(cr, 1.5, 4.5);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(230, 230, 230), enabled);
      cairo_move_to(cr, 1.5, 4.5);
      cairo_line_to(cr, 8, 8);
      cairo_line_to(cr, 8, 15);
      cairo_line_to(cr, 1.5, 11.5);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(170, 170, 200), enabled);
      cairo_move_to(cr, 14.5, 4.5);
      cairo_line_to(cr, 8, 8);
      cairo_line_to(cr, 8, 15);
      cairo_line_to(cr, 14.5, 11.5);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(120, 120, 160), enabled);
      break;
    case ToolButton::kExit:  // a cross
      // The cross is one 12-corner polygon, so its outline has no inner lines where the arms meet.
      cairo_move_to(cr, 2, 4.5);
      cairo_line_to(cr, 4.5, 2);
      cairo_line_to(cr, 8, 5.5);
      cairo_line_to(cr, 11.5, 2);
      cairo_line_to(cr, 14, 4.5);
      cairo_line_to(cr, 10.5, 8);
      cairo_line_to(cr, 14, 11.5);
      cairo_line_to(cr, 11.5, 14);
      cairo_line_to(cr, 8, 10.5);
      cairo_line_to(cr, 4.5, 14);
      cairo_line_to(cr, 2, 11.5);
      cairo_line_to(cr, 5.5, 8);
      cairo_close_path(cr);
      FillOutlined(cr, Rgb(240, 90, 90), enabled);
      break;
    case ToolButton::kNone:
      break;
  }
}

}  // namespace

void DrawToolIcon(Picture& target, ToolButton button, int x, int y, bool enabled) {
  // An empty target has nothing to draw on, so nothing is drawn.
  if (target.empty()) return;
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(target.surface()));
  cairo_translate(cr.get(), x, y);
  cairo_rectangle(cr.get(), 0, 0, kToolIconSize, kToolIconSize);
  // The translation puts the icon's corner at the origin, and the clip keeps any overdraw inside
  // its 16 x 16 square, off the neighbouring caption.
  cairo_clip(cr.get());
  // Round joins soften the outline at sharp corners such as the star's and arrows' points.
  cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
  Draw(cr.get(), button, enabled);
}

}  // namespace mizuto::ui
