// The archive's interface pictures: splash, button faces, start-screen frame, picture and logo,
// the old-style panel and the bar highlight.
#include <cmath>

#include "generator/archive_content.h"
#include "generator/backgrounds.h"
#include "generator/generator_context.h"
#include "generator/noise.h"
#include "generator/paint.h"
#include "generator/textures.h"
#include "generator/tileset_faces.h"
#include "generator/tileset_style.h"

namespace mizuto::generator {

namespace {

// Gold for the frame and panel borders and the logo's second word; kTitle is the lower end of the
// title gradient, which Title and Logo share.
constexpr Rgba kGold = Hex(0xE8C070);
constexpr Rgba kTitle = Hex(0xFFDAB3);

// Strokes the text outline dark at width pixels/6 with stroke_preserve, then fills the same path
// with a gradient spanning cy ± pixels/2. Stroking first matters: the fill then covers the inner
// half of the outline, so only a dark rim shows around the letters.
void Title(cairo_t* cr, double cx, double cy, double pixels) {
  cairo_new_path(cr);
  AddTextPath(cr, "Mizuto Devozidu", {"DejaVu Serif", pixels, true, true}, cx, cy);
  cairo_set_line_width(cr, pixels / 6);
  SetColour(cr, Hex(0x1A0A08, 0.85));
  cairo_stroke_preserve(cr);
  FillVertical(cr, cy - pixels / 2, cy + pixels / 2, Hex(0xFFF0D8), kTitle);
}

// Centres the row on cx with each slot w + 4 wide, using the first tile style. Each tile gets
// three layers: a shadow offset by (2, 3), a tan body 3 pixels larger, then the face.
void TileRow(cairo_t* cr, double cx, double y, double w, double h,
             std::initializer_list<int> faces) {
  const TileStyle& style = TileStyles().front();
  // Example for Splash: four tiles of width 40 give 4 * 44 / 2 = 88, so the first tile starts at
  // 181 - 88 = 93.
  double x = cx - faces.size() * (w + 4) / 2;
  for (int face : faces) {
    RoundedRect(cr, x + 2, y + 3, w, h, 3);
    SetColour(cr, Hex(0x000000, 0.4));
    cairo_fill(cr);
    RoundedRect(cr, x, y, w + 3, h + 3, 3);
    SetColour(cr, Hex(0xB08A50));
    cairo_fill(cr);
    DrawFace(cr, face, style, x, y, w, h);
    x += w + 4;
  }
}

// Draws on a garden backdrop, so its size must match the garden's 362 by 225.
ui::Picture Splash() {
  ui::Picture p = DrawGarden(362, 225);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  // Darken toward the bottom, where the version and the progress messages are written.
  cairo_rectangle(cr, 0, 0, 362, 225);
  // The gradient fills the rectangle path, running from 15% black at the top to 95% at the bottom.
  FillVertical(cr, 0, 225, Hex(0x000000, 0.15), Hex(0x000000, 0.95));
  // A further 60% black band over the lowest 55 rows.
  cairo_rectangle(cr, 0, 170, 362, 55);
  SetColour(cr, Hex(0x000000, 0.6));
  cairo_fill(cr);
  Title(cr, 181, 40, 34);
  TileRow(cr, 181, 78, 40, 50, {1, 36, 41, 29});
  // An opaque black box inside that band, leaving two pixels clear at the sides and the bottom.
  cairo_rectangle(cr, 2, 198, 358, 25);
  SetColour(cr, Hex(0x000000));
  cairo_fill(cr);
  canvas.Flush();
  return p;
}

// hover picks the lighter gradient, the brighter border and a stronger top highlight; both faces
// are 120 by 24.
ui::Picture Button(bool hover) {
  ui::Picture p(120, 24);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 120, 24);
  FillVertical(cr, 0, 24, hover ? Hex(0x5A7AC8) : Hex(0x3A4A7A),
               hover ? Hex(0x2A3A7A) : Hex(0x1A2246));
  // The half-pixel offset puts the 1-pixel border on pixel centres, so it stays sharp.
  RoundedRect(cr, 0.5, 0.5, 119, 23, 4);
  cairo_set_line_width(cr, 1);
  SetColour(cr, hover ? Hex(0xB8D0FF) : Hex(0x7A8AC0));
  cairo_stroke(cr);
  cairo_move_to(cr, 4, 2);
  cairo_line_to(cr, 116, 2);
  SetColour(cr, Hex(0xFFFFFF, hover ? 0.5 : 0.25));
  cairo_stroke(cr);
  canvas.Flush();
  return p;
}

// Dark lacquer with a fine gold border: the left frame of the start screen.
ui::Picture Frame() {
  // Each pixel blends the two dark reds by fractal noise with seed 401, sampled at 1/40 scale so
  // the mottling is broad.
  ui::Picture p(103, 408);
  ShadePixels(p, [](int x, int y) {
    const double n = Fractal(x / 40.0, y / 40.0, 401, 4);
    return Mix(Hex(0x1A0A10), Hex(0x3A1420), n);
  });
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  // An outer rule of width 2 at inset 4 and an inner one of width 1 at inset 8; the +0.5 and -1
  // keep each rule on pixel centres.
  for (double inset : {4.0, 8.0}) {
    cairo_rectangle(cr, inset + 0.5, inset + 0.5, 103 - 2 * inset - 1, 408 - 2 * inset - 1);
    cairo_set_line_width(cr, inset == 4 ? 2 : 1);
    SetColour(cr, kGold);
    cairo_stroke(cr);
  }
  // A column of small seal marks down the frame.
  for (int i = 0; i < 5; ++i) {
    // The marks fall at y = 40, 122, 204, 286 and 368, so the last sits 40 pixels from the bottom,
    // as the first does from the top.
    const double y = 40 + i * 82;
    Ellipse(cr, 51.5, y, 9, 9);
    SetColour(cr, Hex(0xC0262D, 0.5));
    cairo_fill(cr);
    Ellipse(cr, 51.5, y, 6, 6);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0xE8C070, 0.6));
    cairo_stroke(cr);
  }
  canvas.Flush();
  return p;
}

// The start-screen picture: the garden at dusk with the title and a fan of tiles.
ui::Picture StartPicture() {
  // Shares the frame's height of 408.
  ui::Picture p = DrawGarden(495, 408);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 0, 0, 495, 408);
  FillVertical(cr, 0, 408, Hex(0x000000, 0.1), Hex(0x000000, 0.55));
  Title(cr, 247, 34, 36);
  // Three 30-wide tiles centred on x = 380 start at 380 - 3 * 34 / 2 = 329.
  TileRow(cr, 380, 300, 30, 38, {19, 10, 37});
  canvas.Flush();
  return p;
}

// The noise changes ten times faster down the picture than across it, so the grain runs in
// horizontal streaks.
ui::Picture OldPanel() {
  ui::Picture p(92, 256);
  ShadePixels(p, [](int x, int y) {
    const double grain = Fractal(x / 30.0, y / 3.0, 411, 4);
    return Mix(Hex(0x2A160C), Hex(0x4A2A16), grain);
  });
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  cairo_rectangle(cr, 3.5, 3.5, 85, 249);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, kGold);
  cairo_stroke(cr);
  canvas.Flush();
  return p;
}

// along falls from 1 at x = 0 to 0 at x = 255; across is 1 between rows 8 and 9 and about 0.06 on
// the edges. Worked: at x = 0 the centre is pure gold, the edges about 57% gold; at x = 255 every
// row is the dark blue.
ui::Picture Highlight() {
  ui::Picture p(256, 18);
  ShadePixels(p, [](int x, int y) {
    const double along = 1 - x / 255.0, across = 1 - std::abs(y - 8.5) / 9.0;
    return Mix(Hex(0x1A2246), Hex(0xD8A84A), along * (0.55 + 0.45 * across));
  });
  return p;
}

// The seal is copied onto a black background before the canvas opens, then the two words are drawn
// beside it, centred on x = 164.
ui::Picture Logo() {
  ui::Picture p(240, 96);
  p.Clear(ui::kBlack);
  const ui::Picture seal = DrawLogo(80);
  p.Copy(seal, 6, 8);
  Canvas canvas(p);
  cairo_t* cr = canvas.cr();
  cairo_new_path(cr);
  AddTextPath(cr, "Mizuto", {"DejaVu Serif", 34, true, true}, 164, 34);
  // The gradient spans 14 to 54, i.e. the first word's centre at 34 ± 20.
  FillVertical(cr, 14, 54, Hex(0xFFF0D8), kTitle);
  cairo_new_path(cr);
  AddTextPath(cr, "Devozidu", {"DejaVu Serif", 22, false, true}, 164, 70);
  SetColour(cr, kGold);
  cairo_fill(cr);
  canvas.Flush();
  return p;
}

}  // namespace

// Each picture is encoded as JPEG under its archive name.
ArchiveEntries InterfaceEntries() {
  return {{"splash", JpegBytes(Splash())},       {"b1", JpegBytes(Button(false))},
          {"b2", JpegBytes(Button(true))},       {"frame", JpegBytes(Frame())},
          {"geisha", JpegBytes(StartPicture())}, {"pform", JpegBytes(OldPanel())},
          {"pentes", JpegBytes(Highlight())},    {"trl", JpegBytes(Logo())}};
}

}  // namespace mizuto::generator
