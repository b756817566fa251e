// The four flowers and the four seasons: small pictures with a number and a name sign.
#include <cmath>

#include "generator/paint.h"
#include "generator/tileset_draw.h"

namespace mizuto::generator {

namespace {

// Adds a lens from the point (cx, cy) out to length along angle, bulging by width on each side,
// and ending back at its start. Restoring the saved state undoes the transform but keeps the path
// already added. Callers clear the path first.
void Petal(cairo_t* cr, double cx, double cy, double angle, double length, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, length * 0.3, -width, length * 0.8, -width, length, 0);
  cairo_curve_to(cr, length * 0.8, width, length * 0.3, width, 0, 0);
  cairo_restore(cr);
}

void Leaf(cairo_t* cr, const TileStyle& s, double x, double y, double angle, double length) {
  cairo_new_path(cr);
  // A leaf is a petal whose width is 0.28 of its length.
  Petal(cr, x, y, angle, length, length * 0.28);
  FillInk(cr, s, s.green);
}

void Blossom(cairo_t* cr, const TileStyle& s, double x, double y, double r, const Rgba& c) {
  // Five circles of radius 0.5 r are centred 0.55 r out, the first straight up, and each is filled
  // on its own. For example, r = 10 gives petals of radius 5 centred 5.5 from (x, y).
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    Ellipse(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55, r * 0.5, r * 0.5);
    FillInk(cr, s, c);
  }
  Ellipse(cr, x, y, r * 0.28, r * 0.28);
  SetColour(cr, s.gold);
  cairo_fill(cr);
}

void Stroke(cairo_t* cr, const Rgba& c, double width) {
  cairo_set_line_width(cr, width);
  SetColour(cr, c);
  cairo_stroke(cr);
}

// The name sign in the lower right keeps flowers and seasons apart at a glance.
void Sign(cairo_t* cr, const TileStyle& s, const char* utf8, const Rgba& c) {
  // Every sign uses the same position and size, so only the character and colour differ between
  // tiles.
  InkText(cr, s, utf8, 52, 68, 12, c, true);
}

}  // namespace

void DrawFlower(cairo_t* cr, const TileStyle& s, int flower) {
  // Values outside 0..3 draw no picture but still get a corner number.
  switch (flower) {
    case 0:  // bamboo
      for (int i = 0; i < 2; ++i) {
        const double x = 24 + i * 13, top = 16 + i * 8;
        cairo_move_to(cr, x, 72);
        cairo_line_to(cr, x, top);
        Stroke(cr, s.green, 4.5);
        // Nodes start 12 below a stalk's top and repeat every 14 while above 70. For example, the
        // first stalk (top 16) gets nodes at 28, 42 and 56.
        for (double jy = top + 12; jy < 70; jy += 14) {
          cairo_move_to(cr, x - 3, jy);
          cairo_line_to(cr, x + 3, jy);
          Stroke(cr, Shade(s.green, -0.4), 1.6);
        }
      }
      Leaf(cr, s, 24, 24, -2.5, 16);
      Leaf(cr, s, 24, 34, -0.4, 15);
      Leaf(cr, s, 37, 30, -0.7, 16);
      Leaf(cr, s, 37, 44, 0.3, 13);
      Leaf(cr, s, 24, 48, -2.8, 13);
      Sign(cr, s, "竹", s.green);
      break;
    case 1:  // plum
      cairo_move_to(cr, 10, 72);
      cairo_curve_to(cr, 22, 56, 16, 40, 30, 30);
      cairo_curve_to(cr, 40, 22, 44, 18, 54, 14);
      Stroke(cr, s.brown, 3.2);
      cairo_move_to(cr, 24, 44);
      cairo_curve_to(cr, 34, 46, 40, 52, 44, 60);
      Stroke(cr, s.brown, 2.2);
      Blossom(cr, s, 30, 30, 10, s.pink);
      Blossom(cr, s, 50, 17, 8, s.pink);
      Blossom(cr, s, 43, 58, 8.5, s.pink);
      Blossom(cr, s, 16, 56, 6.5, s.pink);
      Sign(cr, s, "梅", s.red);
      break;
    case 2:  // chrysanthemum
      cairo_move_to(cr, 32, 72);
      cairo_curve_to(cr, 30, 60, 34, 50, 32, 38);
      Stroke(cr, s.green, 2.6);
      Leaf(cr, s, 31, 60, -2.6, 15);
      Leaf(cr, s, 33, 56, -0.5, 14);
      // The outer ring (ring 0) is drawn first, with longer (18) and darker petals. The inner ring
      // is turned by π/16 so its shorter (12) petals fall between the outer ones.
      for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 16; ++i) {
          cairo_new_path(cr);
          Petal(cr, 32, 30, i * M_PI / 8 + ring * M_PI / 16, ring ? 12 : 18, ring ? 2.6 : 3);
          FillInk(cr, s, ring ? s.gold : Shade(s.gold, -0.25));
        }
      Ellipse(cr, 32, 30, 4.5, 4.5);
      SetColour(cr, s.red);
      cairo_fill(cr);
      Sign(cr, s, "菊", s.gold);
      break;
    case 3:  // orchid
      cairo_move_to(cr, 30, 74);
      cairo_curve_to(cr, 20, 56, 10, 48, 6, 40);
      Stroke(cr, s.green, 2.4);
      cairo_move_to(cr, 32, 74);
      cairo_curve_to(cr, 40, 54, 52, 44, 58, 42);
      Stroke(cr, s.green, 2.4);
      cairo_move_to(cr, 31, 74);
      cairo_curve_to(cr, 30, 56, 32, 42, 28, 30);
      Stroke(cr, s.green, 1.8);
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        // The five petals fan out 0.75 radians apart around straight up; i = 2 points directly
        // upward.
        Petal(cr, 30, 26, -M_PI / 2 + (i - 2) * 0.75, 15, 5);
        FillInk(cr, s, s.purple);
      }
      Ellipse(cr, 30, 27, 3.6, 4.5);
      SetColour(cr, s.gold);
      cairo_fill(cr);
      Sign(cr, s, "蘭", s.purple);
      break;
  }
  CornerNumber(cr, s, flower + 1, s.red);
}

void DrawSeason(cairo_t* cr, const TileStyle& s, int season) {
  switch (season) {
    case 0: {  // winter: a snowflake over snowy hills
      const Rgba ice = s.blue;
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        // Six arms of length 19, 60° apart, all start at the centre (32, 32).
        const double ex = 32 + std::cos(a) * 19, ey = 32 + std::sin(a) * 19;
        cairo_move_to(cr, 32, 32);
        cairo_line_to(cr, ex, ey);
        // Side branches 6 long leave each arm at half and three-quarters of its length, at ±0.7
        // radians. All subpaths of one arm are stroked together.
        for (double t : {0.5, 0.75}) {
          const double bx = 32 + std::cos(a) * 19 * t, by = 32 + std::sin(a) * 19 * t;
          for (double side : {-0.7, 0.7}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(a + side) * 6, by + std::sin(a + side) * 6);
          }
        }
        Stroke(cr, ice, 2.2);
      }
      Ellipse(cr, 32, 32, 3.5, 3.5);
      FillInk(cr, s, ice);
      // The hills are a closed shape along the bottom, filled with blue at 35% alpha so they stay
      // pale.
      cairo_move_to(cr, 4, 76);
      cairo_curve_to(cr, 14, 58, 26, 60, 34, 68);
      cairo_curve_to(cr, 42, 60, 54, 60, 62, 70);
      cairo_line_to(cr, 62, 76);
      cairo_close_path(cr);
      FillInk(cr, s, WithAlpha(s.blue, 0.35));
      Sign(cr, s, "冬", s.blue);
      break;
    }
    case 1: {  // spring: a swallow over a young sprout
      cairo_move_to(cr, 32, 72);
      cairo_curve_to(cr, 32, 62, 30, 56, 32, 48);
      Stroke(cr, s.green, 2.6);
      Leaf(cr, s, 32, 52, -2.5, 14);
      Leaf(cr, s, 32, 50, -0.6, 14);
      // The swallow is one closed outline: two wings, then a forked tail built from straight
      // lines.
      cairo_move_to(cr, 14, 22);
      cairo_curve_to(cr, 22, 18, 28, 22, 32, 28);
      cairo_curve_to(cr, 38, 20, 46, 16, 54, 18);
      cairo_curve_to(cr, 46, 22, 40, 28, 36, 34);
      cairo_line_to(cr, 40, 44);
      cairo_line_to(cr, 34, 38);
      cairo_line_to(cr, 28, 44);
      cairo_line_to(cr, 30, 34);
      cairo_curve_to(cr, 26, 28, 20, 24, 14, 22);
      FillInk(cr, s, s.ink);
      Ellipse(cr, 33, 31, 2.2, 2.2);
      SetColour(cr, s.red);
      cairo_fill(cr);
      Sign(cr, s, "春", s.green);
      break;
    }
    case 2: {  // summer: the sun above waves
      for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Twelve rays run from radius 14 to 20 around (32, 28) and are stroked together after the
        // loop. The sun's radius of 11 leaves a gap below the rays.
        cairo_move_to(cr, 32 + std::cos(a) * 14, 28 + std::sin(a) * 14);
        cairo_line_to(cr, 32 + std::cos(a) * 20, 28 + std::sin(a) * 20);
      }
      Stroke(cr, s.gold, 2.4);
      Ellipse(cr, 32, 28, 11, 11);
      FillInk(cr, s, s.red);
      for (int row = 0; row < 2; ++row) {
        const double y = 56 + row * 9;
        cairo_move_to(cr, 6, y);
        // Each row chains four curves from x = 6, ending at 19, 32, 45 and 58.
        for (int k = 0; k < 4; ++k)
          cairo_curve_to(cr, 10 + k * 13, y - 5, 14 + k * 13, y + 5, 19 + k * 13, y);
        Stroke(cr, s.blue, 2.2);
      }
      Sign(cr, s, "夏", s.red);
      break;
    }
    case 3: {  // autumn: a maple leaf
      cairo_save(cr);
      // The leaf is drawn around (32, 36). Its points mirror about x = 0, with the tip at (0,
      // -24).
      cairo_translate(cr, 32, 36);
      cairo_move_to(cr, 0, -24);
      const double pts[][2] = {{4, -14},   {12, -17}, {10, -8},   {22, -10}, {16, -2},
                               {20, 4},    {9, 4},    {11, 14},   {2, 8},    {0, 16},
                               {-2, 8},    {-11, 14}, {-9, 4},    {-20, 4},  {-16, -2},
                               {-22, -10}, {-10, -8}, {-12, -17}, {-4, -14}};
      for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
      cairo_close_path(cr);
      FillInk(cr, s, s.red);
      // The stem runs from below the leaf up through it to -16, drawn over the fill as a darker
      // midrib.
      cairo_move_to(cr, 0, 28);
      cairo_line_to(cr, 0, -16);
      Stroke(cr, Shade(s.red, -0.35), 1.6);
      cairo_restore(cr);
      Sign(cr, s, "秋", s.red);
      break;
    }
  }
  // Seasons number 1 to 4 in blue, while flowers use red.
  CornerNumber(cr, s, season + 1, s.blue);
}

}  // namespace mizuto::generator
