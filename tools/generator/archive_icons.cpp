// Small numbered bitmaps of the archive: the layout preview tile icons and 16 x 16 menu icons.
// Black is their transparent colour, so nothing inside an icon is drawn pure black.
#include <cmath>
#include <functional>
#include <string>

#include "generator/archive_content.h"
#include "generator/generator_context.h"
#include "generator/paint.h"
#include "generator/textures.h"

namespace mizuto::generator {

namespace {

// Colours shared by the tile drawings; none of them is pure black, which is the icons' transparent
// colour.
constexpr Rgba kIvory = Hex(0xF6EEDA);
constexpr Rgba kEdge = Hex(0x9A7A4A);
constexpr Rgba kLine = Hex(0x2A2420);

// A layout preview icon: a tile face with its thickness showing to the right and below,
// unless a neighbour hides that side.
ui::Picture TileIcon(bool neighbour) {
  // The face covers x 0.5 to 11 and y 0.5 to 13. The edge rectangle, drawn first at 2 to 13 and 2
  // to 15, therefore shows as a 2-pixel strip right of and below the face. With a neighbour, that
  // strip is left out.
  ui::Picture icon(13, 15);
  icon.Clear(ui::kBlack);
  Canvas canvas(icon);
  cairo_t* cr = canvas.cr();
  if (!neighbour) {
    cairo_rectangle(cr, 2, 2, 11, 13);
    SetColour(cr, kEdge);
    cairo_fill(cr);
  }
  // The half-pixel offset puts the 1-pixel outline on pixel centres, so it covers whole pixels.
  cairo_rectangle(cr, 0.5, 0.5, 10.5, 12.5);
  SetColour(cr, kIvory);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Hex(0x6A5030));
  cairo_stroke(cr);
  // All cairo drawing is finished before Flush, and the icon is returned only after it.
  canvas.Flush();
  return icon;
}

using IconDraw = std::function<void(cairo_t*)>;

// Every menu icon starts as 16 x 16 black with round joins and caps, and then runs its own
// drawing.
ui::Picture Icon(const IconDraw& draw) {
  ui::Picture icon(16, 16);
  icon.Clear(ui::kBlack);
  Canvas canvas(icon);
  cairo_t* cr = canvas.cr();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  draw(cr);
  canvas.Flush();
  return icon;
}

// A tile as used inside icons. The edge colour is filled one pixel right and down, which shows as
// thickness, and the face sits on top with a dark 1-pixel outline. For example, Tile(cr, 1, 4, 8,
// 11) fills its edge over 2 to 10 and 5 to 16, and its face over 1.5 to 8.5 and 4.5 to 14.5.
void Tile(cairo_t* cr, double x, double y, double w, double h, const Rgba& face = kIvory) {
  cairo_rectangle(cr, x + 1, y + 1, w, h);
  SetColour(cr, kEdge);
  cairo_fill(cr);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  SetColour(cr, face);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetColour(cr, kLine);
  cairo_stroke(cr);
}

// A filled circle of radius r, made as an ellipse with equal radii.
void Dot(cairo_t* cr, double x, double y, double r, const Rgba& c) {
  Ellipse(cr, x, y, r, r);
  SetColour(cr, c);
  cairo_fill(cr);
}

// Strokes and so consumes the current path, so the next shape starts on a path of its own.
void Line(cairo_t* cr, double width, const Rgba& c) {
  cairo_set_line_width(cr, width);
  SetColour(cr, c);
  cairo_stroke(cr);
}

// The palette shared by the menu icons.
const Rgba kRed = Hex(0xE04040), kGreen = Hex(0x40C060), kBlue = Hex(0x4080E8),
           kGold = Hex(0xF0C040), kPurple = Hex(0xB060E0), kSky = Hex(0x80C0F0);

// Pairs each icon number with its drawing; IconEntries turns each number into the name of its
// archive entry.
std::vector<std::pair<int, IconDraw>> MenuIcons() {
  return {
      {69,
       [](cairo_t* cr) {  // display settings: a screen showing a cube
         RoundedRect(cr, 1, 2, 14, 10, 1.5);
         SetColour(cr, Hex(0x2A4A8A));
         // fill_preserve keeps the screen outline, so Line can stroke the same path as the border.
         cairo_fill_preserve(cr);
         Line(cr, 1, Hex(0xC0C8D8));
         cairo_move_to(cr, 6, 14.5);
         cairo_line_to(cr, 10, 14.5);
         Line(cr, 1.5, Hex(0xC0C8D8));
         // The cube's outline, then its three inner edges, all stroked together in one Line call.
         cairo_move_to(cr, 5.5, 6);
         cairo_line_to(cr, 8, 4.5);
         cairo_line_to(cr, 10.5, 6);
         cairo_line_to(cr, 10.5, 9);
         cairo_line_to(cr, 8, 10.5);
         cairo_line_to(cr, 5.5, 9);
         cairo_close_path(cr);
         cairo_move_to(cr, 5.5, 6);
         cairo_line_to(cr, 8, 7.5);
         cairo_line_to(cr, 10.5, 6);
         cairo_move_to(cr, 8, 7.5);
         cairo_line_to(cr, 8, 10.5);
         Line(cr, 1, kSky);
       }},
      {70,
       [](cairo_t* cr) {
         Tile(cr, 1, 4, 8, 11);
         // The second tile is drawn after the first, so it overlaps it.
         Tile(cr, 6, 1, 8, 11);
       }},  // Solitaire
      {71,
       [](cairo_t* cr) {  // Rivers: two tiles joined by a path
         Tile(cr, 0.5, 8, 6, 7);
         Tile(cr, 9, 0.5, 6, 7);
         // The path runs up from the top of the lower tile, then across to the upper tile.
         cairo_move_to(cr, 4, 8);
         cairo_line_to(cr, 4, 4.5);
         cairo_line_to(cr, 9, 4.5);
         Line(cr, 1.6, kRed);
       }},
      {72,
       [](cairo_t* cr) {  // Memory: a face-down tile with a question mark
         Tile(cr, 2, 1, 11, 14, Hex(0x3A9A5A));
         DrawCentredText(cr, "?", {"DejaVu Sans", 11, true}, 7.5, 8, kIvory);
       }},
      {73,
       [](cairo_t* cr) {  // Clicks: touching coloured squares
         const Rgba c[] = {kRed, kRed, kBlue, kGold};
         for (int i = 0; i < 4; ++i) {
           // A 2 x 2 grid in steps of 6.5: i % 2 picks the column and i / 2 the row, so i = 3
           // lands at (8, 8).
           cairo_rectangle(cr, 1.5 + (i % 2) * 6.5, 1.5 + (i / 2) * 6.5, 6, 6);
           SetColour(cr, c[i]);
           cairo_fill(cr);
         }
         cairo_rectangle(cr, 8, 8, 7, 7);
         SetColour(cr, kGreen);
         cairo_fill(cr);
       }},
      {74,
       [](cairo_t* cr) {  // Slider: a ball sliding along a row
         // Three balls in a row at x = 3, 8 and 13, with a fourth above them at the row's start.
         for (int i = 0; i < 3; ++i) Dot(cr, 3 + i * 5, 11.5, 2.3, kBlue);
         Dot(cr, 3, 4.5, 2.3, kGold);
         cairo_move_to(cr, 6.5, 4.5);
         cairo_line_to(cr, 14, 4.5);
         cairo_move_to(cr, 11.5, 2.5);
         cairo_line_to(cr, 14, 4.5);
         cairo_line_to(cr, 11.5, 6.5);
         Line(cr, 1.3, kIvory);
       }},
      {75,
       [](cairo_t* cr) {  // Hashira: a falling column of three
         const Rgba c[] = {kRed, kGreen, kPurple};
         for (int i = 0; i < 3; ++i) {
           // Three rounded blocks stacked 5 pixels apart, at y = 0.5, 5.5 and 10.5.
           RoundedRect(cr, 4.5, 0.5 + i * 5, 7, 4.6, 1.5);
           SetColour(cr, c[i]);
           cairo_fill(cr);
         }
       }},
      {76,
       [](cairo_t* cr) {  // Kumika: two gems swapping places
         Dot(cr, 4, 10, 3.2, kRed);
         Dot(cr, 12, 10, 3.2, kBlue);
         cairo_move_to(cr, 4, 5);
         // An arc over both gems, with an arrowhead ending at (12, 5).
         cairo_curve_to(cr, 5, 1.5, 11, 1.5, 12, 5);
         cairo_move_to(cr, 10, 3.8);
         cairo_line_to(cr, 12, 5);
         cairo_line_to(cr, 13.4, 3.2);
         Line(cr, 1.2, kIvory);
       }},
      {100,
       [](cairo_t* cr) {  // 2D-3D: a cube
         cairo_move_to(cr, 2, 5);
         cairo_line_to(cr, 8, 2);
         cairo_line_to(cr, 14, 5);
         cairo_line_to(cr, 14, 11);
         cairo_line_to(cr, 8, 14.5);
         cairo_line_to(cr, 2, 11);
         cairo_close_path(cr);
         SetColour(cr, Hex(0x4A6AB0));
         cairo_fill_preserve(cr);
         Line(cr, 1, kSky);
         // The cube's inner edges meet at (8, 8), the near corner.
         cairo_move_to(cr, 2, 5);
         cairo_line_to(cr, 8, 8);
         cairo_line_to(cr, 14, 5);
         cairo_move_to(cr, 8, 8);
         cairo_line_to(cr, 8, 14.5);
         Line(cr, 1, kSky);
       }},
      {101,
       [](cairo_t* cr) {  // Help
         Dot(cr, 8, 8, 7, Hex(0x2A6AD0));
         DrawCentredText(cr, "?", {"DejaVu Sans", 11, true}, 8, 8, Hex(0xFAFAFA));
       }},
      {102,
       [](cairo_t* cr) {  // Selector: a grid of previews
         for (int i = 0; i < 9; ++i) {
           // A 3 x 3 grid in steps of 5; the centre cell, i = 4, is gold.
           cairo_rectangle(cr, 1 + (i % 3) * 5, 1 + (i / 3) * 5, 4, 4);
           SetColour(cr, i == 4 ? kGold : kSky);
           cairo_fill(cr);
         }
       }},
      {110,
       [](cairo_t* cr) {  // Layout: a small pyramid of tiles
         // Three rows: three tiles at y = 9, two at y = 4 and one on top at y = 0.
         Tile(cr, 0.5, 9, 5, 6);
         Tile(cr, 5.5, 9, 5, 6);
         Tile(cr, 10.5, 9, 5, 6);
         Tile(cr, 3, 4, 5, 6);
         Tile(cr, 8, 4, 5, 6);
         Tile(cr, 5.5, 0, 5, 5.5);
       }},
      {111,
       [](cairo_t* cr) {  // Tile set
         Tile(cr, 2.5, 0.5, 10.5, 14);
         // The character is drawn in the CJK font family, in red on the tile.
         DrawCentredText(cr, "中", {kCjkFamily, 10, true}, 7.7, 7.5, kRed);
       }},
      {112,
       [](cairo_t* cr) {  // Background: hills under a sun
         cairo_rectangle(cr, 0.5, 0.5, 15, 15);
         // The frame rectangle is the current path, and it is filled with a vertical gradient from
         // y = 0 to 16.
         FillVertical(cr, 0, 16, Hex(0x6AA0E0), Hex(0xC0D8F0));
         Dot(cr, 11, 5, 2.4, kGold);
         cairo_move_to(cr, 0.5, 15.5);
         cairo_line_to(cr, 5, 8);
         cairo_line_to(cr, 9, 12);
         cairo_line_to(cr, 11, 10);
         cairo_line_to(cr, 15.5, 15.5);
         cairo_close_path(cr);
         SetColour(cr, Hex(0x3A8A4A));
         cairo_fill(cr);
       }},
      {113,
       [](cairo_t* cr) {  // Music: a pair of notes
         Ellipse(cr, 4, 12.5, 2.6, 2);
         Ellipse(cr, 12, 11, 2.6, 2);
         SetColour(cr, kGold);
         cairo_fill(cr);
         cairo_move_to(cr, 6.4, 12.5);
         cairo_line_to(cr, 6.4, 2.5);
         cairo_line_to(cr, 14.4, 1);
         cairo_line_to(cr, 14.4, 11);
         Line(cr, 1.3, kGold);
       }},
      {114,
       [](cairo_t* cr) {  // Hall of Fame: a cup
         cairo_move_to(cr, 3.5, 1.5);
         cairo_line_to(cr, 12.5, 1.5);
         cairo_curve_to(cr, 12.5, 8, 10, 9.5, 8, 9.5);
         cairo_curve_to(cr, 6, 9.5, 3.5, 8, 3.5, 1.5);
         SetColour(cr, kGold);
         cairo_fill(cr);
         cairo_rectangle(cr, 7, 9, 2, 3.5);
         cairo_rectangle(cr, 4.5, 12.5, 7, 2.5);
         cairo_fill(cr);
         // The left handle is the left half of a circle, from π/2 to 3π/2. new_sub_path keeps a
         // joining line from being drawn across to the right handle.
         cairo_arc(cr, 3.5, 4.5, 2.4, M_PI / 2, 3 * M_PI / 2);
         cairo_new_sub_path(cr);
         cairo_arc(cr, 12.5, 4.5, 2.4, -M_PI / 2, M_PI / 2);
         Line(cr, 1.1, kGold);
       }},
      {115,
       [](cairo_t* cr) {  // Save: a disk
         // Drawn in order: the disk body, the shutter at the top and the label at the bottom.
         RoundedRect(cr, 1.5, 1.5, 13, 13, 1.5);
         SetColour(cr, Hex(0x3A5AA0));
         cairo_fill(cr);
         cairo_rectangle(cr, 4, 1.5, 8, 5);
         SetColour(cr, Hex(0xD8DCE4));
         cairo_fill(cr);
         cairo_rectangle(cr, 3.5, 9, 9, 5.5);
         SetColour(cr, Hex(0xF4F4F0));
         cairo_fill(cr);
       }},
  };
}

}  // namespace

// Entry "2" is a tile with its edge showing, "3" is the same tile with a neighbour hiding it, and
// "34" is the logo drawn at 16. Every menu icon follows under its number as a name, and all of
// them are stored as bitmap bytes.
ArchiveEntries IconEntries() {
  ArchiveEntries entries = {{"2", BmpBytes(TileIcon(false))},
                            {"3", BmpBytes(TileIcon(true))},
                            {"34", BmpBytes(DrawLogo(16))}};
  for (const auto& [number, draw] : MenuIcons())
    entries.push_back({std::to_string(number), BmpBytes(Icon(draw))});
  return entries;
}

}  // namespace mizuto::generator
