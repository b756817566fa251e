// The three suits: dots drawn as coins, bamboo sticks, and numerals over the myriad sign.
#include <cmath>
#include <vector>

#include "generator/paint.h"
#include "generator/tileset_draw.h"

namespace mizuto::generator {

namespace {

struct Spot {
  double x, y, r;
  // This is passed to Pick; any value other than 0 or 1 gives red.
  int colour;  // 0 blue, 1 green, 2 red
};

const Rgba& Pick(const TileStyle& s, int colour) {
  return colour == 0 ? s.blue : colour == 1 ? s.green : s.red;
}

// A coin: solid disc, a ring of face colour, a smaller disc and a bright centre.
void Coin(cairo_t* cr, const TileStyle& s, const Spot& d) {
  // Four concentric discs alternate ink and hole colour, at radii r, 0.74r, 0.56r and 0.2r. With r
  // = 10, that leaves an outer ink ring 2.6 wide, a face-coloured ring 1.8 wide and an inner ink
  // ring 3.6 wide. Only the outer disc goes through FillInk, so a halo, when present, rings just
  // the coin's edge.
  const Rgba& c = Pick(s, d.colour);
  const Rgba hole = Mix(s.face_top, s.face_bottom, 0.3);
  Ellipse(cr, d.x, d.y, d.r, d.r);
  FillInk(cr, s, c);
  Ellipse(cr, d.x, d.y, d.r * 0.74, d.r * 0.74);
  SetColour(cr, hole);
  cairo_fill(cr);
  Ellipse(cr, d.x, d.y, d.r * 0.56, d.r * 0.56);
  SetColour(cr, c);
  cairo_fill(cr);
  Ellipse(cr, d.x, d.y, d.r * 0.2, d.r * 0.2);
  SetColour(cr, hole);
  cairo_fill(cr);
  // A dab of light so the coin looks round rather than flat.
  Ellipse(cr, d.x - d.r * 0.3, d.y - d.r * 0.32, d.r * 0.16, d.r * 0.12);
  SetColour(cr, WithAlpha(Hex(0xFFFFFF), 0.55));
  cairo_fill(cr);
}

// The single dot: a large coin with a petal rosette around its centre.
void GrandCoin(cairo_t* cr, const TileStyle& s) {
  const double cx = 32, cy = 40;
  Ellipse(cr, cx, cy, 24, 24);
  FillInk(cr, s, s.green);
  Ellipse(cr, cx, cy, 21, 21);
  SetColour(cr, Mix(s.face_top, s.face_bottom, 0.3));
  cairo_fill(cr);
  // Twelve petals sit 30 degrees apart on a circle of radius 15, red at even steps and blue at odd
  // ones. Each spans 11.8 to 18.2 from the centre, so it falls on the face-coloured band between
  // the red disc (10.5) and the green ring (21).
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Ellipse(cr, cx + std::cos(a) * 15, cy + std::sin(a) * 15, 3.2, 3.2);
    SetColour(cr, i % 2 ? s.blue : s.red);
    cairo_fill(cr);
  }
  Ellipse(cr, cx, cy, 10.5, 10.5);
  FillInk(cr, s, s.red);
  Ellipse(cr, cx, cy, 7, 7);
  SetColour(cr, Mix(s.face_top, s.face_bottom, 0.3));
  cairo_fill(cr);
  Ellipse(cr, cx, cy, 4.5, 4.5);
  SetColour(cr, s.blue);
  cairo_fill(cr);
  Ellipse(cr, cx - 4, cy - 4.5, 2.2, 1.6);
  SetColour(cr, WithAlpha(Hex(0xFFFFFF), 0.6));
  cairo_fill(cr);
}

std::vector<Spot> DotSpots(int rank) {
  // Ranks outside 2..9 reach the empty return and draw nothing; rank 1 never gets here because
  // DrawDots handles it first.
  switch (rank) {
    case 2:
      return {{32, 22, 12, 1}, {32, 58, 12, 0}};
    case 3:
      return {{16, 17, 10.5, 0}, {32, 40, 10.5, 2}, {48, 63, 10.5, 1}};
    case 4:
      return {{19, 23, 11, 0}, {45, 23, 11, 1}, {19, 57, 11, 1}, {45, 57, 11, 0}};
    case 5:
      return {{17, 18, 10, 0}, {47, 18, 10, 1}, {32, 40, 10, 2}, {17, 62, 10, 1}, {47, 62, 10, 0}};
    case 6:
      return {{20, 17, 9.5, 1}, {44, 17, 9.5, 1}, {20, 40, 9.5, 2},
              {44, 40, 9.5, 2}, {20, 63, 9.5, 2}, {44, 63, 9.5, 2}};
    case 7:
      return {{14, 12, 7.5, 1}, {32, 20, 7.5, 1}, {50, 28, 7.5, 1}, {21, 47, 8.5, 2},
              {43, 47, 8.5, 2}, {21, 66, 8.5, 2}, {43, 66, 8.5, 2}};
    case 8:
      return {{20, 13, 8, 0}, {44, 13, 8, 0}, {20, 31, 8, 0}, {44, 31, 8, 0},
              {20, 49, 8, 0}, {44, 49, 8, 0}, {20, 67, 8, 0}, {44, 67, 8, 0}};
    case 9: {
      std::vector<Spot> spots;
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
          spots.push_back({15.5 + 16.5 * col, 17.0 + 23 * row, 7.6, row});
      return spots;
    }
  }
  return {};
}

// One bamboo stick centred at (x, y): three joints, a light stripe and a darker outline.
void Stick(cairo_t* cr, const TileStyle& s, double x, double y, double length, const Rgba& c) {
  // The joints span length - 3.2 starting 1.6 below the top. For length 26 centred at y 23 (top
  // 10), they fall at 11.6, 23 and 34.4. Each is 1.1 wider than the stick on both sides.
  const double w = 7.6, top = y - length / 2;
  RoundedRect(cr, x - w / 2, top, w, length, 3);
  FillInk(cr, s, c);
  for (double joint : {0.0, 0.5, 1.0}) {
    const double jy = top + 1.6 + joint * (length - 3.2);
    Ellipse(cr, x, jy, w / 2 + 1.1, 1.5);
    SetColour(cr, Shade(c, -0.35));
    cairo_fill(cr);
  }
  // This highlight runs 1 unit left of centre and stops 4 units short of each end.
  cairo_move_to(cr, x - 1, top + 4);
  cairo_line_to(cr, x - 1, top + length - 4);
  cairo_set_line_width(cr, 1.1);
  SetColour(cr, WithAlpha(Shade(c, 0.6), 0.7));
  cairo_stroke(cr);
}

// The single bamboo: a peacock-like bird of our own on a stalk, all curves and colour.
void BambooBird(cairo_t* cr, const TileStyle& s) {
  // Tail feathers fanned out behind.
  for (int i = 0; i < 5; ++i) {
    // Five feathers are rotated about (30, 46) from -2.3 to -1.02 radians, each an ellipse 20
    // units out with a gold eye at 28. They are drawn first so the body covers their bases.
    const double a = -2.3 + i * 0.32;
    cairo_save(cr);
    cairo_translate(cr, 30, 46);
    cairo_rotate(cr, a);
    Ellipse(cr, 20, 0, 13, 4.2);
    FillInk(cr, s, i % 2 ? s.blue : s.green);
    Ellipse(cr, 28, 0, 2.6, 2.6);
    SetColour(cr, s.gold);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Body and head.
  Ellipse(cr, 36, 50, 12, 9);
  FillInk(cr, s, s.red);
  Ellipse(cr, 45, 36, 6, 6);
  FillInk(cr, s, s.red);
  cairo_move_to(cr, 50, 35);
  cairo_line_to(cr, 57, 37);
  cairo_line_to(cr, 50, 39);
  cairo_close_path(cr);
  FillInk(cr, s, s.gold);
  Ellipse(cr, 46.5, 35, 1.4, 1.4);
  SetColour(cr, s.ink);
  cairo_fill(cr);
  // Wing.
  cairo_move_to(cr, 28, 48);
  cairo_curve_to(cr, 32, 42, 42, 44, 44, 52);
  cairo_curve_to(cr, 38, 55, 32, 55, 28, 48);
  FillInk(cr, s, s.green);
  // Perch.
  Stick(cr, s, 36, 68, 14, s.green);
  cairo_move_to(cr, 20, 61);
  cairo_line_to(cr, 52, 61);
  cairo_set_line_width(cr, 2.4);
  SetColour(cr, s.brown);
  cairo_stroke(cr);
}

}  // namespace

void DrawDots(cairo_t* cr, const TileStyle& style, int rank) {
  if (rank == 1) {
    GrandCoin(cr, style);
    return;
  }
  for (const Spot& spot : DotSpots(rank)) Coin(cr, style, spot);
}

void DrawBamboo(cairo_t* cr, const TileStyle& s, int rank) {
  const Rgba& g = s.green;
  const Rgba& r = s.red;
  const Rgba& b = s.blue;
  // Ranks outside 1..9 match no case and leave only the base.
  switch (rank) {
    case 1:
      BambooBird(cr, s);
      break;
    case 2:
      Stick(cr, s, 32, 23, 26, g);
      Stick(cr, s, 32, 57, 26, b);
      break;
    case 3:
      Stick(cr, s, 32, 23, 26, g);
      Stick(cr, s, 21, 57, 26, b);
      Stick(cr, s, 43, 57, 26, b);
      break;
    case 4:
      for (double y : {23.0, 57.0}) {
        Stick(cr, s, 21, y, 26, y < 40 ? b : g);
        Stick(cr, s, 43, y, 26, y < 40 ? g : b);
      }
      break;
    case 5:
      for (double y : {21.0, 59.0}) {
        Stick(cr, s, 17, y, 26, g);
        Stick(cr, s, 47, y, 26, b);
      }
      Stick(cr, s, 32, 40, 26, r);
      break;
    case 6:
      for (double y : {23.0, 57.0})
        for (double x : {17.0, 32.0, 47.0}) Stick(cr, s, x, y, 26, y < 40 ? g : b);
      break;
    case 7:
      // Rank 7 puts one shorter red stick on top. Under it sit two rows of length-20 sticks, where
      // y < 50 makes the row at 38 green and the row at 63 blue.
      Stick(cr, s, 32, 14, 18, r);
      for (double y : {38.0, 63.0})
        for (double x : {17.0, 32.0, 47.0}) Stick(cr, s, x, y, 20, y < 50 ? g : b);
      break;
    case 8:
      for (double y : {23.0, 57.0})
        for (double x : {14.0, 26.0, 38.0, 50.0})
          Stick(cr, s, x, y, 26, (x == 26.0 || x == 38.0) ? b : g);
      break;
    case 9:
      for (double y : {15.0, 40.0, 65.0})
        for (double x : {17.0, 32.0, 47.0})
          Stick(cr, s, x, y, 20, x == 32.0 ? r : (y < 30 ? g : b));
      break;
  }
}

void DrawCharacters(cairo_t* cr, const TileStyle& style, int rank) {
  static const char* const kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // One stroke or three, every numeral gets the same height band so the set reads evenly.
  const double size = rank == 1 ? 30 : 27;
  // The numeral fills the upper half and the red 萬 the lower half. Rank indexes kNumerals from 1,
  // so 1..9 map to entries 0..8.
  InkText(cr, style, kNumerals[rank - 1], 32, rank == 1 ? 22 : 21, size, style.ink, true);
  InkText(cr, style, "萬", 32, 56, 31, style.red, true);
}

}  // namespace mizuto::generator
