// The start screen's game previews: a small scene of each game, flat (2D) and tilted (3D).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "generator/archive_content.h"
#include "generator/backgrounds.h"
#include "generator/generator_context.h"
#include "generator/noise.h"
#include "generator/paint.h"
#include "generator/small_sets.h"
#include "generator/tileset_faces.h"
#include "generator/tileset_style.h"

namespace mizuto::generator {

namespace {

// Every preview is 300 by 200, and the scenes centre on (150, 100).
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The first tile style is the one every preview tile face uses.
const TileStyle& Classic() {
  return TileStyles().front();
}

// A tile with its thickness showing below and to the right.
void Tile(cairo_t* cr, double x, double y, double w, double h, int face) {
  // Thickness is 14% of the width but at least 2: w = 17 gives 2.38, w = 12 would give 2. The
  // shadow shifts by 0.3 of it and the body grows by 0.6 of it past the face, so the edge shows
  // below and right.
  const double depth = std::max(2.0, w * 0.14);
  RoundedRect(cr, x + depth * 0.3, y + depth * 0.3, w + depth * 0.7, h + depth * 0.7, 2);
  SetColour(cr, Hex(0x000000, 0.35));
  cairo_fill(cr);
  RoundedRect(cr, x, y, w + depth * 0.6, h + depth * 0.6, 2);
  FillVertical(cr, y, y + h, Hex(0xD8C49A), Hex(0x9A7A4A));
  DrawFace(cr, face, Classic(), x, y, w, h);
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, Hex(0x6A5030, 0.8));
  cairo_stroke(cr);
}

// A cell of a small tile strip, scaled to size at (x, y).
void SmallTile(ui::Picture& target, const ui::Picture& strip, int kind, int x, int y, int size) {
  // The strip holds square cells of the strip's height, side by side, and kind picks one: kind 3
  // in a 20-high strip starts at x = 60. The cell is stretched to size.
  target.StretchCopy(strip, {kind * strip.height(), 0, strip.height(), strip.height()},
                     {x, y, size, size});
}

// Darkens the whole preview with translucent black so the pieces stand out.
void Dim(cairo_t* cr, double amount) {
  cairo_rectangle(cr, 0, 0, kWidth, kHeight);
  SetColour(cr, Hex(0x000000, amount));
  cairo_fill(cr);
}

// Five layers of 17 by 21 tiles, each level shifted 2.5 pixels up and left. The fixed seed makes
// the faces the same on every run.
ui::Picture Solitaire() {
  ui::Picture p = DrawGarden(kWidth, kHeight);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  Dim(cr, 0.25);
  Rng rng(301);
  const double w = 17, h = 21;
  struct Layer {
    int columns, rows;
  };
  const Layer layers[] = {{12, 8}, {6, 6}, {4, 4}, {2, 2}, {1, 1}};
  for (int z = 0; z < 5; ++z) {
    const Layer& l = layers[z];
    // Worked: the 12-column base gives x0 = 150 - 102 = 48; the single top tile gives 150 - 8.5 -
    // 10 = 131.5.
    const double x0 = 150 - l.columns * w / 2 - z * 2.5 + (z == 4 ? 0 : 0);
    const double y0 = 100 - l.rows * h / 2 - z * 2.5;
    for (int r = 0; r < l.rows; ++r) {
      // Shapes the base layer: rows 1 and 6 lose two tiles at each end, rows 2 and 5 one, and the
      // other rows stay full.
      const int cut = z == 0 && (r == 1 || r == 6) ? 2 : z == 0 && (r == 2 || r == 5) ? 1 : 0;
      for (int c = cut; c < l.columns - cut; ++c)
        Tile(cr, x0 + c * w, y0 + r * h, w, h, rng.Below(42) + 1);
    }
  }
  canvas.Flush();
  return p;
}

// A 13 by 6 grid where each cell is kept when the uniform draw exceeds 0.18. The two chosen cells,
// (2, 1) and (9, 4), are always kept and always show face 36.
ui::Picture Rivers() {
  ui::Picture p = DrawSea(kWidth, kHeight);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  Dim(cr, 0.2);
  Rng rng(302);
  // Centres the grid: x0 = 150 - 123.5 = 26.5 and y0 = 100 - 72 = 28.
  const double w = 19, h = 24, x0 = 150 - 6.5 * w, y0 = 100 - 3 * h;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 13; ++c)
      if (rng.Uniform() > 0.18 || (r == 1 && c == 2) || (r == 4 && c == 9))
        Tile(cr, x0 + c * w, y0 + r * h, w, h,
             (r == 1 && c == 2) || (r == 4 && c == 9) ? 36 : rng.Below(42) + 1);
  // The route that joins the chosen pair, three straight segments.
  cairo_move_to(cr, x0 + 2.5 * w, y0 + 1.5 * h);
  // The route rises from the centre of the first tile to 0.4 of a tile above the grid, crosses to
  // column 9, then drops to the centre of the second tile at row 4.
  cairo_line_to(cr, x0 + 2.5 * w, y0 - 0.4 * h);
  cairo_line_to(cr, x0 + 9.5 * w, y0 - 0.4 * h);
  cairo_line_to(cr, x0 + 9.5 * w, y0 + 4.5 * h);
  cairo_set_line_width(cr, 3);
  SetColour(cr, Hex(0xFF4A3A));
  cairo_stroke(cr);
  // Outlines both tiles of the pair in yellow.
  for (auto [c, r] : {std::pair{2, 1}, std::pair{9, 4}}) {
    cairo_rectangle(cr, x0 + c * w, y0 + r * h, w, h);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0xFFD24A));
    cairo_stroke(cr);
  }
  canvas.Flush();
  return p;
}

// A 9 by 5 grid of cards with 2-pixel gaps. Two cards show face 33; each other card is a green
// back with a faint ring.
ui::Picture Memory() {
  ui::Picture p = DrawBambooGrove(kWidth, kHeight);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  Dim(cr, 0.25);
  // The grid is 9 * 26 - 2 = 232 wide and 5 * 32 - 2 = 158 high, so x0 = 34 and y0 = 21 centre it:
  // it spans 34..266 and 21..179.
  const double w = 24, h = 30, x0 = 150 - 4.5 * w - 8, y0 = 100 - 2.5 * h - 4;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 9; ++c) {
      const double x = x0 + c * (w + 2), y = y0 + r * (h + 2);
      const bool up = (r == 1 && c == 2) || (r == 3 && c == 6);
      if (up) {
        Tile(cr, x, y, w, h, 33);
        continue;
      }
      RoundedRect(cr, x, y, w, h, 3);
      FillVertical(cr, y, y + h, Hex(0x4AAE6A), Hex(0x2A7A4A), true);
      cairo_set_line_width(cr, 1);
      SetColour(cr, Hex(0x1A4A2A));
      cairo_stroke(cr);
      Ellipse(cr, x + w / 2, y + h / 2, 5, 5);
      SetColour(cr, Hex(0xE8F4D0, 0.5));
      cairo_stroke(cr);
    }
  canvas.Flush();
  return p;
}

// 18 columns of 14-pixel gems, each column starting below a gap drawn from the seeded Rng. Columns
// 5 to 8 draw the gap from Below(5), the rest from Below(2), which opens a hollow in the middle.
// x0 = 24 and y0 = 22.
ui::Picture Clicks() {
  ui::Picture p = DrawNightSky(kWidth, kHeight);
  const ui::Picture gems = DrawGemStrip();
  Rng rng(304);
  const int size = 14, x0 = 150 - 9 * size, y0 = 100 - 6 * size + 6;
  for (int c = 0; c < 18; ++c) {
    const int empty = c > 4 && c < 9 ? rng.Below(5) : rng.Below(2);
    for (int r = empty; r < 12; ++r)
      SmallTile(p, gems, rng.Below(5), x0 + c * size, y0 + r * size, size);
  }
  return p;
}

// A 184-pixel board with 20-pixel cells, then 30 marbles in randomly drawn cells. The same cell
// can be drawn twice, in which case the later marble covers the earlier one.
ui::Picture Slider() {
  ui::Picture p = DrawSilk(kWidth, kHeight);
  const ui::Picture marbles = DrawMarbleStrip();
  {
    // This canvas lives in a block so that it ends before SmallTile copies pixels into p; a new
    // canvas then opens for the arrow.
    Canvas canvas(p);
    cairo_t* cr = canvas.cr();
    RoundedRect(cr, 150 - 92, 8, 184, 184, 6);
    FillVertical(cr, 8, 192, Hex(0xE8D4A8), Hex(0xB89868));
    for (int i = 0; i <= 9; ++i) {
      cairo_move_to(cr, 150 - 90 + i * 20, 10);
      cairo_line_to(cr, 150 - 90 + i * 20, 190);
      cairo_move_to(cr, 150 - 90, 10 + i * 20);
      cairo_line_to(cr, 150 + 90, 10 + i * 20);
    }
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x8A6A3A, 0.6));
    cairo_stroke(cr);
  }
  Rng rng(305);
  // Cell k starts at 60 + 20k, so a marble at 61 + 20k with size 18 sits one pixel inside the grid
  // lines.
  for (int i = 0; i < 30; ++i)
    SmallTile(p, marbles, rng.Below(7), 150 - 89 + rng.Below(9) * 20, 11 + rng.Below(9) * 20, 18);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  // A blue arrow from x = 90 to 190 along the middle row, with its head at the right end.
  cairo_move_to(cr, 150 - 60, 100);
  cairo_line_to(cr, 150 + 40, 100);
  cairo_move_to(cr, 150 + 32, 94);
  cairo_line_to(cr, 150 + 40, 100);
  cairo_line_to(cr, 150 + 32, 106);
  cairo_set_line_width(cr, 3);
  SetColour(cr, Hex(0x2A5AC8));
  cairo_stroke(cr);
  canvas.Flush();
  return p;
}

// A six-wide, twelve-deep well in a gold frame. Each column holds a randomly drawn stack of
// settled gems, and three gems of kinds 0, 2 and 4 hang in column 2, rows 2 to 4.
ui::Picture Hashira() {
  ui::Picture p = DrawNightSky(kWidth, kHeight);
  const ui::Picture gems = DrawGemStrip();
  // x0 = 105; the frame rectangle covers x 101..199 and y 6..192.
  const int size = 15, x0 = 150 - 3 * size, y0 = 8;
  {
    Canvas canvas(p);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, x0 - 4, y0 - 2, 6 * size + 8, 12 * size + 6);
    SetColour(cr, Hex(0x0A0E20, 0.8));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0xC89A3A));
    cairo_stroke(cr);
  }
  Rng rng(306);
  for (int c = 0; c < 6; ++c)
    for (int r = 12 - 1 - rng.Below(5); r < 12; ++r)
      SmallTile(p, gems, rng.Below(6), x0 + c * size, y0 + r * size, size);
  for (int k = 0; k < 3; ++k)
    SmallTile(p, gems, (k * 2) % 6, x0 + 2 * size, y0 + (2 + k) * size, size);
  return p;
}

// An 8 by 8 board of 22-pixel gems over a dimmed garden. A white box marks the two adjacent cells
// at columns 3 and 4 of row 4.
ui::Picture Kumika() {
  ui::Picture p = DrawGarden(kWidth, kHeight);
  {
    Canvas canvas(p);
    Dim(canvas.cr(), 0.35);
  }
  const ui::Picture gems = DrawGemStrip();
  Rng rng(307);
  // x0 = 150 - 88 = 62 and y0 = 100 - 88 + 2 = 14.
  const int size = 22, x0 = 150 - 4 * size, y0 = 100 - 4 * size + 2;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      SmallTile(p, gems, rng.Below(7), x0 + c * size, y0 + r * size, size);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, x0 + 3 * size, y0 + 4 * size, 2 * size, size);
  cairo_set_line_width(cr, 2.5);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_stroke(cr);
  canvas.Flush();
  return p;
}

// Tilts a flat preview away from the viewer: rows shrink toward the top, under a sky.
ui::Picture Tilted(const ui::Picture& flat) {
  // For each output pixel, the top tenth of the rows is sky. Below that, t runs from 0 to 1 down
  // the rows: the row is squeezed to 0.62 of its width at t = 0 and shown full at t = 1, and
  // source rows come from t^1.25, so the far part is compressed.
  ui::Picture out(kWidth, kHeight);
  ShadePixels(out, [&](int x, int y) {
    const double v = double(y) / kHeight;
    const Rgba sky = Mix(Hex(0x1A2450), Hex(0x4A3A6A), v);
    const double top = 0.1;
    if (v < top) return sky;
    const double t = (v - top) / (1 - top);
    const double scale = 0.62 + 0.38 * t;
    // Worked: at t = 0, x = 0 maps to sx = -150 / 0.62 + 150 ≈ -92, outside the source, so it
    // shows sky; only x within about 150 ± 93 shows the board there.
    const double sx = (x - kWidth / 2.0) / scale + kWidth / 2.0;
    const double sy = std::pow(t, 1.25) * (kHeight - 1);
    if (sx < 0 || sx > kWidth - 1) return sky;
    const ui::Colour c = flat.GetPixel(static_cast<int>(sx), static_cast<int>(sy));
    // Only the low 24 bits, the colour, are kept; the pixel is darkened by up to 25% at the far
    // edge.
    const Rgba pixel = Hex(c & 0xFFFFFF);
    return Shade(pixel, -0.25 * (1 - t));
  });
  return out;
}

}  // namespace

// Each game's function runs once, and the same flat picture yields both "screenN" and its tilted
// "scr3dN", for N = 1 to 7, so the pair always matches.
ArchiveEntries PreviewEntries() {
  const std::function<ui::Picture()> games[] = {Solitaire, Rivers,  Memory, Clicks,
                                                Slider,    Hashira, Kumika};
  ArchiveEntries entries;
  for (int g = 0; g < 7; ++g) {
    const ui::Picture flat = games[g]();
    entries.push_back({"screen" + std::to_string(g + 1), JpegBytes(flat)});
    entries.push_back({"scr3d" + std::to_string(g + 1), JpegBytes(Tilted(flat))});
  }
  return entries;
}

}  // namespace mizuto::generator
