// Window skins: dark, quiet textures under light interface text, periodic in both directions.
#include "generator/skins.h"

#include <cmath>

#include "generator/noise.h"
#include "generator/paint.h"

namespace mizuto::generator {

namespace {

constexpr double kSize = kSkinSize;

// Draws fn at (x, y) and at its wrapped copies, so shapes crossing an edge reappear opposite.
template <typename Draw>
void Wrapped(double x, double y, double reach, Draw draw) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const double wx = x + dx * kSize, wy = y + dy * kSize;
      if (wx + reach < 0 || wx - reach > kSize || wy + reach < 0 || wy - reach > kSize) continue;
      draw(wx, wy);
    }
}

}  // namespace

ui::Picture DrawBubblesSkin() {
  ui::Picture picture(kSkinSize, kSkinSize);
  ShadePixels(picture, [](int x, int y) {
    const double n = Fractal(x / 32.0, y / 32.0, 81, 3, 4);
    return Mix(Hex(0x10203E), Hex(0x1E3A66), n);
  });
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  Rng rng(81);
  for (int i = 0; i < 16; ++i) {
    const double x = rng.Range(0, kSize), y = rng.Range(0, kSize), r = rng.Range(4, 17);
    Wrapped(x, y, r + 2, [&](double wx, double wy) {
      Ellipse(cr, wx, wy, r, r);
      FillRadial(cr, wx, wy, r, WithAlpha(Hex(0x4A7AC0), 0.05), WithAlpha(Hex(0x8AB8F0), 0.28),
                 true);
      cairo_set_line_width(cr, 1.1);
      SetColour(cr, WithAlpha(Hex(0xA8D0FF), 0.45));
      cairo_stroke(cr);
      cairo_new_path(cr);
      cairo_arc(cr, wx, wy, r * 0.72, M_PI * 1.05, M_PI * 1.45);
      cairo_set_line_width(cr, std::max(1.0, r * 0.12));
      SetColour(cr, WithAlpha(Hex(0xFFFFFF), 0.55));
      cairo_stroke(cr);
    });
  }
  canvas.Flush();
  return picture;
}

ui::Picture DrawWoodSkin() {
  ui::Picture picture(kSkinSize, kSkinSize);
  ShadePixels(picture, [](int x, int y) {
    // Rings run along x; the period of 4 noise cells keeps the grain seamless.
    const double warp = Fractal(x / 32.0, y / 32.0, 91, 3, 4);
    const double ring = 0.5 + 0.5 * std::sin((y / kSize * 12 + warp * 3) * 2 * M_PI);
    // Fibres run along the rings: noise per row, plus a fine periodic mottle.
    const double fibre = 0.6 * Hash01(0, y, 92) + 0.4 * Fractal(x / 8.0, y / 8.0, 93, 2, 16);
    return Mix(Mix(Hex(0x2A160C), Hex(0x4E2E18), ring), Hex(0x1C0E06), fibre * 0.45);
  });
  return picture;
}

ui::Picture DrawMarbleSkin() {
  ui::Picture picture(kSkinSize, kSkinSize);
  ShadePixels(picture, [](int x, int y) {
    const double turb = Fractal(x / 32.0, y / 32.0, 101, 4, 4);
    const double vein = std::abs(std::sin((x + y) / kSize * 2 * M_PI + turb * 7));
    Rgba c = Mix(Hex(0x14302A), Hex(0x24483E), turb);
    return Mix(c, Hex(0x6E9A88), std::pow(1 - vein, 12) * 0.8);
  });
  return picture;
}

ui::Picture DrawSilkSkin() {
  ui::Picture picture(kSkinSize, kSkinSize);
  ShadePixels(picture, [](int x, int y) {
    const double n = Fractal(x / 32.0, y / 32.0, 111, 3, 4);
    // A small woven diamond repeat, eight per tile.
    const double u = std::fmod(x + y, 16.0) / 16.0, v = std::fmod(x - y + 128, 16.0) / 16.0;
    const double diamond = std::abs(u - 0.5) + std::abs(v - 0.5) < 0.22 ? 0.12 : 0.0;
    return Shade(Mix(Hex(0x2A0E30), Hex(0x44184A), n), diamond);
  });
  return picture;
}

void GenerateSkins(const GeneratorContext& context) {
  WriteJpeg(context, "Skins/bubbles.jpg", DrawBubblesSkin());
  WriteJpeg(context, "Skins/wood.jpg", DrawWoodSkin());
  WriteJpeg(context, "Skins/marble.jpg", DrawMarbleSkin());
  WriteJpeg(context, "Skins/silk.jpg", DrawSilkSkin());
}

}  // namespace mizuto::generator
