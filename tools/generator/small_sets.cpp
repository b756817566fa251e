// Small tile strips: each kind differs in both colour and shape, so no player has to tell
// them apart by colour alone.
#include "generator/small_sets.h"

#include <cmath>

#include "generator/paint.h"

namespace mizuto::generator {

namespace {

// Each tile is a 32-pixel square: cell i spans x = i * 32 to i * 32 + 32 of a one-row strip, with
// its centre at (i * 32 + 16, 16).
constexpr int kCell = 32;

// Adds a closed regular polygon to the current path, with vertices on a circle of radius r and the
// first at angle turn. With y pointing down, turn = -π/2 puts a vertex straight up; for example, 4
// sides with that turn give up, right, down and left, which is a rhombus. It does not fill.
void Polygon(cairo_t* cr, double cx, double cy, double r, int sides, double turn) {
  for (int i = 0; i < sides; ++i) {
    const double a = turn + i * 2 * M_PI / sides;
    // The first vertex starts a new subpath, so earlier subpaths are not joined to this one by a
    // line.
    i ? cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
      : cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Alternates outer and inner radii over 2 * points vertices spaced π / points apart, starting
// straight up. For example, points = 5 gives ten vertices 36° apart with a tip at the top.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 ? inner : outer;
    i ? cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a))
      : cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Fills the current path as a faceted gem: lit from the top left, a dark edge, a glint.
void Gem(cairo_t* cr, double cx, double cy, const Rgba& colour) {
  // The inner circle of the gradient sits 4 left and 5 up from the centre, so the light colour
  // falls on the upper left. The outer radius of 14 fits the 32-pixel cells.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 4, cy - 5, 1, cx, cy, 14);
  const Rgba light = Shade(colour, 0.55), dark = Shade(colour, -0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.55, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // Preserving the path lets the dark outline follow the same shape. The stroke then consumes the
  // path, so the glint ellipse starts from an empty path.
  cairo_fill_preserve(cr);
  // Cairo keeps its own reference to the pattern while it is the source, so releasing ours here is
  // fine after the fill.
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 1.2);
  SetColour(cr, Shade(colour, -0.6));
  cairo_stroke(cr);
  // The glint sits at the gradient's inner circle, on the brightest spot. Gem consumes whatever
  // path the caller built, so each shape must be built immediately before its call.
  Ellipse(cr, cx - 4, cy - 5, 2.6, 1.8);
  SetColour(cr, WithAlpha(Hex(0xFFFFFF), 0.85));
  cairo_fill(cr);
}

// Every cell uses the same y range (0..32) for its gradient, so all backgrounds match. The border
// is inset by 1 pixel so that the 1-pixel line stays inside its own cell.
void CellBackground(cairo_t* cr, int index, const Rgba& top, const Rgba& bottom, const Rgba& edge) {
  const double x = index * kCell;
  cairo_rectangle(cr, x, 0, kCell, kCell);
  FillVertical(cr, 0, kCell, top, bottom);
  RoundedRect(cr, x + 1, 1, kCell - 2, kCell - 2, 4);
  cairo_set_line_width(cr, 1);
  SetColour(cr, edge);
  cairo_stroke(cr);
}

}  // namespace

// All backgrounds are drawn first, then one shape per cell; the cell order is the tile index.
ui::Picture DrawGemStrip() {
  ui::Picture strip(8 * kCell, kCell);
  Canvas canvas(strip);
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 8; ++i) CellBackground(cr, i, Hex(0x2E3550), Hex(0x171B2C), Hex(0x4A5478));
  const double cy = 16;
  // For example, cx(3) = 3 * 32 + 16 = 112.
  const auto cx = [](int i) { return i * kCell + 16.0; };
  Ellipse(cr, cx(0), cy, 11, 11);
  Gem(cr, cx(0), cy, Hex(0xE0303A));  // ruby disc
  RoundedRect(cr, cx(1) - 10, cy - 10, 20, 20, 3);
  Gem(cr, cx(1), cy, Hex(0xF08A1C));  // amber square
  // The star is built 1 pixel lower than cy, while Gem still centres its lighting on cy.
  Star(cr, cx(2), cy + 1, 13, 5.6, 5);
  Gem(cr, cx(2), cy, Hex(0xF5D020));  // citrine star
  Polygon(cr, cx(3), cy, 13, 4, -M_PI / 2);
  Gem(cr, cx(3), cy, Hex(0x2FBF57));  // emerald rhombus
  Polygon(cr, cx(4), cy, 12, 6, 0);
  Gem(cr, cx(4), cy, Hex(0x2F7FE8));  // sapphire hexagon
  // A triangle with its apex up and radius 13 spans from cy + 2 - 13 to cy + 2 + 6.5, that is cy -
  // 11 to cy + 8.5, so the 2-pixel shift roughly centres it vertically.
  Polygon(cr, cx(5), cy + 2, 13, 3, -M_PI / 2);
  Gem(cr, cx(5), cy, Hex(0xA45BE0));  // amethyst triangle
  // A drop: from the tip at cy - 13 a curve runs down the right side to cy + 4. An arc from angle
  // 0 to π then sweeps the bottom, because y points down. A mirrored curve returns to the tip.
  cairo_move_to(cr, cx(6), cy - 13);
  cairo_curve_to(cr, cx(6) + 4, cy - 5, cx(6) + 10, cy, cx(6) + 10, cy + 4);
  cairo_arc(cr, cx(6), cy + 4, 10, 0, M_PI);
  cairo_curve_to(cr, cx(6) - 10, cy, cx(6) - 4, cy - 5, cx(6), cy - 13);
  // The drop's body lies below cy, so its lighting is centred 2 pixels lower.
  Gem(cr, cx(6), cy + 2, Hex(0x4FE0E0));  // aquamarine drop
  // The joker: a rainbow ring around a white star.
  const Rgba rainbow[] = {Hex(0xE0303A), Hex(0xF08A1C), Hex(0xF5D020),
                          Hex(0x2FBF57), Hex(0x2F7FE8), Hex(0xA45BE0)};
  for (int k = 0; k < 6; ++k) {
    // cairo_arc would otherwise draw a line from the previous arc's end, so each 60° segment
    // starts a fresh path and is stroked in its own colour.
    cairo_new_path(cr);
    cairo_arc(cr, cx(7), cy, 11.5, k * M_PI / 3, (k + 1) * M_PI / 3);
    cairo_set_line_width(cr, 3.4);
    SetColour(cr, rainbow[k]);
    cairo_stroke(cr);
  }
  // The star's outer radius of 8.5 stays inside the ring's inner edge (11.5 - 1.7 = 9.8), leaving
  // a gap.
  Star(cr, cx(7), cy + 0.5, 8.5, 3.6, 5);
  Gem(cr, cx(7), cy, Hex(0xF4F4F4));
  canvas.Flush();
  return strip;
}

ui::Picture DrawMarbleStrip() {
  ui::Picture strip(7 * kCell, kCell);
  Canvas canvas(strip);
  cairo_t* cr = canvas.cr();
  const Rgba colours[] = {Hex(0xD83A3A), Hex(0xEE9A2A), Hex(0xE8D23A), Hex(0x38B060),
                          Hex(0x3A78D8), Hex(0x9A5AD0), Hex(0xE8E8E8)};
  for (int i = 0; i < 7; ++i) {
    CellBackground(cr, i, Hex(0xC9A46E), Hex(0x9C7444), Hex(0x6E4E28));
    const double cx = i * kCell + 16, cy = 16;
    // The shadow disc is filled before the marble and offset by (1.5, 2), so only its lower-right
    // crescent shows.
    Ellipse(cr, cx + 1.5, cy + 2, 12, 12);
    SetColour(cr, WithAlpha(Hex(0x000000), 0.3));
    cairo_fill(cr);
    Ellipse(cr, cx, cy, 12, 12);
    Gem(cr, cx, cy, colours[i]);
    // A white mark inside each marble names its kind without colour.
    cairo_set_line_width(cr, 2);
    SetColour(cr, WithAlpha(Hex(0xFFFFFF), 0.9));
    // The marks by index are: 0 dot, 1 dash, 2 cross, 3 ring, 4 plus, 5 triangle outline, and 6 a
    // grey diamond on the white marble.
    switch (i) {
      case 0:
        Ellipse(cr, cx, cy + 1, 2.6, 2.6);
        cairo_fill(cr);
        break;
      case 1:
        cairo_move_to(cr, cx - 4, cy + 1);
        cairo_line_to(cr, cx + 4, cy + 1);
        cairo_stroke(cr);
        break;
      case 2:
        cairo_move_to(cr, cx - 4, cy - 3);
        cairo_line_to(cr, cx + 4, cy + 5);
        // The second move_to starts a separate segment, so the two diagonals are not joined.
        cairo_move_to(cr, cx + 4, cy - 3);
        cairo_line_to(cr, cx - 4, cy + 5);
        cairo_stroke(cr);
        break;
      case 3:
        Ellipse(cr, cx, cy + 1, 4, 4);
        cairo_stroke(cr);
        break;
      case 4:
        cairo_move_to(cr, cx, cy - 4);
        cairo_line_to(cr, cx, cy + 6);
        cairo_move_to(cr, cx - 5, cy + 1);
        cairo_line_to(cr, cx + 5, cy + 1);
        cairo_stroke(cr);
        break;
      case 5:
        Polygon(cr, cx, cy + 2, 5, 3, -M_PI / 2);
        cairo_stroke(cr);
        break;
      case 6:
        // A white mark would vanish on the white marble, so this kind uses grey.
        SetColour(cr, Hex(0x555555));
        Polygon(cr, cx, cy + 1, 4.5, 4, 0);
        cairo_fill(cr);
        break;
    }
  }
  canvas.Flush();
  return strip;
}

void GenerateSmallSets(const GeneratorContext& context) {
  WriteBmp(context, "Small/Gems.bmp", DrawGemStrip());
  WriteBmp(context, "Small/Marbles.bmp", DrawMarbleStrip());
}

}  // namespace mizuto::generator
