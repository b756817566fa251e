// Scene textures: borders, digits, pointers, particle, platform, logo and effect maps.
#include "generator/textures.h"

#include <cmath>
#include <string>

#include "generator/noise.h"
#include "generator/paint.h"

namespace mizuto::generator {

ui::Picture DrawMarbleBorder() {
  // The veins run diagonally because the sine's phase grows with both x and y and is warped by
  // turbulence.
  ui::Picture picture(128, 64);
  ShadePixels(picture, [](int x, int y) {
    const double turb = Fractal(x / 24.0, y / 24.0, 121, 5);
    const double vein = std::abs(std::sin(x * 0.05 + y * 0.09 + turb * 9));
    const Rgba base = Mix(Hex(0xE8E6E0), Hex(0xCFCCC6), turb);
    // pow(1 - vein, 10) is large only where the sine is near zero, which makes the veins thin. For
    // example, vein = 0.1 gives 0.9^10 ≈ 0.35, a mix weight of about 0.26, while vein = 0.5 gives
    // about 0.001.
    return Mix(base, Hex(0x7C7A86), std::pow(1 - vein, 10) * 0.75);
  });
  return picture;
}

ui::Picture DrawIvoryBorder() {
  ui::Picture picture(128, 64);
  ShadePixels(picture, [](int x, int y) {
    // Noise stretched 40 in x but only 3 in y gives streaks running along x.
    const double grain = Fractal(x / 40.0, y / 3.0, 131, 4);
    const double mottle = Fractal(x / 16.0, y / 16.0, 132, 3);
    // The mottle is centred by subtracting 0.5, so Shade gets a small signed amount that brightens
    // some patches and darkens others.
    return Shade(Mix(Hex(0xF6EEDC), Hex(0xE6D6B4), grain), (mottle - 0.5) * 0.08);
  });
  return picture;
}

ui::Picture DrawDigits() {
  ui::Picture picture(320, 32);
  // The background is cleared to black, which is transparent when the picture is drawn over the
  // scene.
  picture.Clear(ui::kBlack);
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  for (int d = 0; d < 10; ++d) {
    const std::string text(1, static_cast<char>('0' + d));
    // Starting from an empty path makes the digit's outline the only thing stroked and filled.
    cairo_new_path(cr);
    AddTextPath(cr, text, {"DejaVu Sans", 30, true}, d * 32 + 16, 16);
    cairo_set_line_width(cr, 3);
    SetColour(cr, Hex(0x3A1E08));
    // The outline is stroked before the fill. The fill then covers the inner half of the 3-pixel
    // line, leaving about 1.5 pixels of dark edge outside the glyph. The gradient's 2..30 range is
    // the same for every digit.
    cairo_stroke_preserve(cr);
    FillVertical(cr, 2, 30, Hex(0xFFF2B0), Hex(0xE8962A));
  }
  canvas.Flush();
  return picture;
}

namespace {

// Interface pointers avoid channel values of exactly 0 and 255: those pixels are see-through.
constexpr Rgba kPointerFill = Hex(0xFAF6EC);
constexpr Rgba kPointerLine = Hex(0x1E1A16);

// Fills a path with an outline; parts drawn later overlap earlier ones, so fingers stay apart.
void PointerPart(cairo_t* cr) {
  // The stroke comes before the fill, so each part keeps about a 1-pixel outline. A later part's
  // fill covers the outlines of earlier parts beneath it.
  cairo_set_line_width(cr, 2.0);
  SetColour(cr, kPointerLine);
  cairo_stroke_preserve(cr);
  SetColour(cr, kPointerFill);
  cairo_fill(cr);
}

void DrawPointerShape(cairo_t* cr, int shape) {
  // Shape 0 draws the arrow; shape 1 draws the open hand, and every other value draws the curled
  // hand.
  if (shape == 0) {
    const double pts[][2] = {{4, 1},     {4, 24},    {9.5, 19},   {13.5, 28},
                             {17, 26.5}, {13, 17.5}, {20.5, 17.5}};
    // The arrow's tip at (4, 1) is the top of the shape.
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
    cairo_close_path(cr);
    PointerPart(cr);
    return;
  }
  // A hand whose index fingertip is the hot spot at (4, 0); the second hand curls every
  // finger, as when holding a tile.
  const bool open = shape == 1;
  RoundedRect(cr, 2.5, 13, 18, 16, 5);
  PointerPart(cr);
  // The thumb is drawn in a rotated frame at (19, 20): -0.5 radians raises it for the open hand,
  // and 0.2 lowers it for the grabbing hand. Restoring the frame keeps the fingers in plain
  // picture coordinates.
  cairo_save(cr);
  cairo_translate(cr, 19, 20);
  cairo_rotate(cr, open ? -0.5 : 0.2);
  RoundedRect(cr, -2, -2.6, 10, 5.2, 2.6);
  PointerPart(cr);
  cairo_restore(cr);
  // Each finger runs from its top down to y = 17, inside the palm that starts at 13. For example,
  // the open index finger spans 1..17, 16 pixels high, and the curled one spans 8..17.
  const double tops[] = {open ? 1.0 : 8.0, 8.5, 9.5, 11};
  // Fingers are drawn from the outermost (f = 3) to the index finger (f = 0), so the index finger
  // lies on top.
  for (int f = 3; f >= 0; --f) {
    RoundedRect(cr, 2.5 + f * 4.4, tops[f], 4.4, 17 - tops[f], 2.2);
    PointerPart(cr);
  }
}

}  // namespace

ui::Picture DrawPointer(int shape) {
  ui::Picture picture(32, 32);
  // The picture is cleared to black so every pixel outside the drawn shape stays transparent.
  picture.Clear(ui::kBlack);
  Canvas canvas(picture);
  DrawPointerShape(canvas.cr(), shape);
  canvas.Flush();
  return picture;
}

ui::Picture DrawParticle() {
  ui::Picture picture(16, 16);
  ShadePixels(picture, [](int x, int y) {
    // d is the distance from the centre (7.5, 7.5) scaled so that 1 is the edge of the disc. For
    // example, pixel (7, 7) gives d ≈ 0.094, glow ≈ 0.906 and a mix weight of about 0.86.
    const double d = std::hypot(x - 7.5, y - 7.5) / 7.5;
    const double glow = std::clamp(1 - d, 0.0, 1.0);
    // Beyond d = 1 the glow is 0, so the corners come out pure black.
    return Mix(Hex(0x000000), Mix(Hex(0xFFC860), Hex(0xFFFFF0), glow), std::pow(glow, 1.5));
  });
  return picture;
}

ui::Picture DrawPlatform() {
  ui::Picture picture(256, 256);
  ShadePixels(picture, [](int x, int y) {
    const double warp = Fractal(x / 48.0, y / 48.0, 141, 4);
    // The sine of y, warped by noise, makes wavy bands that run along x.
    const double ring = 0.5 + 0.5 * std::sin(y * 0.09 + warp * 8);
    return Mix(Hex(0x4A1410), Hex(0x6E2218), ring * 0.6 + warp * 0.4);
  });
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  RoundedRect(cr, 10, 10, 236, 236, 14);
  cairo_set_line_width(cr, 5);
  SetColour(cr, Hex(0xC89A3A));
  cairo_stroke(cr);
  RoundedRect(cr, 20, 20, 216, 216, 9);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, Hex(0xE8C070));
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; ++corner) {
    // corner % 2 picks the right side and corner / 2 the bottom. Corner 0 is (20, 20), 1 is (236,
    // 20), 2 is (20, 236) and 3 is (236, 236), the corners of the inner frame.
    const double cx = corner % 2 ? 236 : 20, cy = corner / 2 ? 236 : 20;
    Ellipse(cr, cx, cy, 7, 7);
    // Offsetting the gradient centre by (-2, -2) lights each stud from the upper left; radius 8
    // covers the 7-pixel disc.
    FillRadial(cr, cx - 2, cy - 2, 8, Hex(0xFFE6A0), Hex(0xA8782A));
  }
  canvas.Flush();
  return picture;
}

ui::Picture DrawLogo(int size) {
  ui::Picture picture(size, size);
  picture.Clear(ui::kBlack);
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  // All coordinates below are in 128-unit space. For example, size 64 halves everything.
  cairo_scale(cr, size / 128.0, size / 128.0);
  // A red seal holding a tile with a wave: water and the tile of the game's name.
  Ellipse(cr, 64, 64, 60, 60);
  FillRadial(cr, 52, 46, 70, Hex(0xE0463A), Hex(0x8E1A16));
  Ellipse(cr, 64, 64, 54, 54);
  cairo_set_line_width(cr, 2.5);
  SetColour(cr, Hex(0xF6D28A));
  cairo_stroke(cr);
  RoundedRect(cr, 40, 28, 48, 64, 8);
  // The gradient spans the tile's own 28..92 height, and preserving the path lets the outline
  // follow.
  FillVertical(cr, 28, 92, Hex(0xFFFBF0), Hex(0xE8DCC0), true);
  cairo_set_line_width(cr, 2);
  SetColour(cr, Hex(0x6E4A20));
  cairo_stroke(cr);
  for (int k = 0; k < 3; ++k) {
    // The waves sit at y = 46, 60 and 74, between x = 46 and 82, inside the 40..88 tile.
    const double y = 46 + k * 14;
    cairo_move_to(cr, 46, y);
    cairo_curve_to(cr, 54, y - 8, 60, y + 8, 68, y);
    cairo_curve_to(cr, 74, y - 6, 78, y + 4, 82, y - 2);
    cairo_set_line_width(cr, 4);
    SetColour(cr, k == 1 ? Hex(0xC0262D) : Hex(0x1D5C9E));
    cairo_stroke(cr);
  }
  canvas.Flush();
  return picture;
}

ui::Picture DrawEnvironment() {
  ui::Picture picture(128, 128);
  ShadePixels(picture, [](int x, int y) {
    // A studio sky: bright above, a warm floor below and two soft window lights.
    const double t = y / 127.0;
    Rgba c = Mix(Hex(0xD8E6F6), Hex(0x6A5A4A), std::pow(t, 1.3));
    // Each light is a Gaussian spot. For example, at a squared distance of 300 from (36, 30), l1 =
    // e^-1 ≈ 0.37.
    const double l1 = std::exp(-(std::pow(x - 36, 2) + std::pow(y - 30, 2)) / 300.0);
    const double l2 = std::exp(-(std::pow(x - 96, 2) + std::pow(y - 44, 2)) / 500.0);
    // Where the lights overlap, 0.9 * l1 + 0.6 * l2 can exceed 1, so the weight is capped.
    c = Mix(c, Hex(0xFFFFFF), std::min(1.0, l1 * 0.9 + l2 * 0.6));
    return Shade(c, (Fractal(x / 20.0, y / 20.0, 151, 3) - 0.5) * 0.15);
  });
  return picture;
}

ui::Picture DrawBump() {
  ui::Picture picture(128, 128);
  ShadePixels(picture, [](int x, int y) {
    // Hammered metal: rounded dimples over fine grain, grey so every channel carries height.
    const double cell = 16.0;
    // Every other row of 16-pixel cells is shifted by half a cell, staggering the dimples like
    // bricks. fx and fy are offsets from the cell centre in -8..8.
    const double fx = std::fmod(x + (int(y / cell) % 2) * cell / 2, cell) - cell / 2;
    const double fy = std::fmod(y, cell) - cell / 2;
    // dimple is 1 at the cell centre and falls to 0 at 8.8 pixels. The square root rounds its
    // profile, so the centre gives 0.35 + 0.45 = 0.8 before grain.
    const double dimple = std::clamp(1 - std::hypot(fx, fy) / (cell * 0.55), 0.0, 1.0);
    const double v =
        0.35 + 0.45 * std::sqrt(dimple) + (Fractal(x / 6.0, y / 6.0, 161, 3) - 0.5) * 0.2;
    return Rgba{v, v, v, 1};
  });
  return picture;
}

void GenerateTextures(const GeneratorContext& context) {
  const std::filesystem::path folder = "Textures";
  WriteJpeg(context, folder / "Marble.jpg", DrawMarbleBorder());
  WriteJpeg(context, folder / "Ivory.jpg", DrawIvoryBorder());
  WriteBmp(context, folder / "Digits.bmp", DrawDigits());
  // Shapes 0..2 are written as Pointer1..Pointer3.
  for (int shape = 0; shape < 3; ++shape)
    WriteBmp(context, folder / ("Pointer" + std::to_string(shape + 1) + ".bmp"),
             DrawPointer(shape));
  WriteBmp(context, folder / "Particle.bmp", DrawParticle());
  WriteJpeg(context, folder / "Platform.jpg", DrawPlatform());
  WriteBmp(context, folder / "Logo.bmp", DrawLogo(128));
  WriteJpeg(context, folder / "Environment.jpg", DrawEnvironment());
  WriteJpeg(context, folder / "Bump.jpg", DrawBump());
}

}  // namespace mizuto::generator
