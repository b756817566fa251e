// Background scenes: per-pixel noise for skies, land and cloth, Cairo for the shapes on top.
#include "generator/backgrounds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "generator/noise.h"
#include "generator/paint.h"

namespace mizuto::generator {

namespace {

// Piecewise-linear colour ramp over t in [0, 1].
Rgba Ramp(const std::vector<std::pair<double, Rgba>>& stops, double t) {
  // Stops must be non-empty and sorted by position, and t outside them takes the end colour. With
  // stops at 0 and 0.5, t = 0.25 gives u = 0.5, an even mix.
  if (t <= stops.front().first) return stops.front().second;
  for (std::size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].first) {
      const double u = (t - stops[i - 1].first) / (stops[i].first - stops[i - 1].first);
      return Mix(stops[i - 1].second, stops[i].second, u);
    }
  return stops.back().second;
}

// A ridge line across the picture: height in pixels at column x.
struct Ridge {
  double base, amplitude, frequency;
  std::uint32_t seed;
  Rgba colour;
  double At(double x) const {
    // Higher noise raises the ridge, which means a smaller y. Using seed · 0.37 as the second
    // coordinate gives each ridge its own slice of the noise.
    return base - amplitude * Fractal(x * frequency, seed * 0.37, seed, 5);
  }
};

// Taking the square root of a uniform draw spreads blossoms evenly over the disc's area instead of
// crowding the centre. The 0.7 factor on y flattens each cluster into an ellipse.
void Blossoms(cairo_t* cr, Rng& rng, double cx, double cy, double spread, int count) {
  for (int i = 0; i < count; ++i) {
    const double a = rng.Range(0, 2 * M_PI), d = spread * std::sqrt(rng.Uniform());
    const double r = rng.Range(2.5, 6);
    Ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.7, r, r);
    SetColour(cr,
              WithAlpha(Mix(Hex(0xF7B6CB), Hex(0xFFE4EC), rng.Uniform()), rng.Range(0.55, 0.9)));
    cairo_fill(cr);
  }
}

// Draws one limb as a cubic curve whose control points swing by ±bend, then recurses from its end.
// Every call consumes rng draws in a fixed order, so changing the order of draws changes the whole
// tree. Ends at depth 0 are collected in `tips` for the blossoms.
void Branch(cairo_t* cr, Rng& rng, double x, double y, double angle, double length, double width,
            int depth, std::vector<std::pair<double, double>>& tips) {
  const double ex = x + std::cos(angle) * length, ey = y + std::sin(angle) * length;
  const double bend = rng.Range(-0.35, 0.35);
  cairo_move_to(cr, x, y);
  cairo_curve_to(
      cr, x + std::cos(angle + bend) * length * 0.4, y + std::sin(angle + bend) * length * 0.4,
      x + std::cos(angle - bend) * length * 0.7, y + std::sin(angle - bend) * length * 0.7, ex, ey);
  cairo_set_line_width(cr, width);
  SetColour(cr, Hex(0x2A1A1E));
  cairo_stroke(cr);
  if (depth == 0) {
    tips.emplace_back(ex, ey);
    return;
  }
  // Children fan out evenly with a little jitter, so the crown spreads instead of bunching.
  const int children = depth > 2 ? 2 : 3;
  for (int i = 0; i < children; ++i)
    Branch(cr, rng, ex, ey, angle + (i - (children - 1) / 2.0) * 0.75 + rng.Range(-0.2, 0.2),
           length * rng.Range(0.62, 0.8), width * 0.62, depth - 1, tips);
}

}  // namespace

ui::Picture DrawGarden(int width, int height) {
  ui::Picture picture(width, height);
  // sx converts pixels into a 1024-wide design space. Multiplying noise coordinates by sx keeps
  // features the same relative size at any resolution; at width 512, sx is 2.
  const double w = width, h = height, sx = 1024.0 / w;
  const double horizon = h * 0.56;
  // The ridges are listed back to front, so the per-pixel loop lets each nearer ridge overwrite
  // farther ones.
  const Ridge ridges[] = {
      {horizon - h * 0.02, h * 0.16, 0.004 * sx, 11, Hex(0x8E86B4)},
      {horizon + h * 0.03, h * 0.12, 0.006 * sx, 12, Hex(0x6A6A9A)},
      {horizon + h * 0.10, h * 0.10, 0.009 * sx, 13, Hex(0x3E5A5E)},
      {h * 0.80, h * 0.07, 0.012 * sx, 14, Hex(0x264234)},
  };
  const double sun_x = w * 0.68, sun_y = horizon - h * 0.1;
  ShadePixels(picture, [&](int x, int y) {
    const double t = y / h;
    Rgba c = Ramp({{0, Hex(0x2B3566)},
                   {0.3, Hex(0x7A5C8E)},
                   {0.5, Hex(0xE49A86)},
                   {0.58, Hex(0xF6C9A0)},
                   {1, Hex(0xF6C9A0)}},
                  t);
    const double cloud = Fractal(x * 0.006 * sx, y * 0.02 * sx, 5, 5);
    // Example: a cloud value of 0.65 gives (0.1 × 2.2) = 0.22 weight. The weight is capped at 0.45
    // and fades toward the bottom through (1 − t).
    c = Mix(c, Hex(0xF8D8D0), std::clamp((cloud - 0.55) * 2.2, 0.0, 0.45) * (1 - t));
    // Vertical distance is stretched by 1.2, so the glow is flattened. The glow reaches 0 once the
    // distance passes 0.3125 of the height.
    const double sun = std::hypot(x - sun_x, (y - sun_y) * 1.2) / h;
    c = Mix(c, Hex(0xFFF0D0), std::clamp(0.5 - sun * 1.6, 0.0, 0.6));
    for (int i = 0; i < 4; ++i) {
      // Pixels above this ridge's line keep the colour so far. The loop goes on so that later,
      // nearer ridges can override.
      if (y < ridges[i].At(x)) continue;
      const double grain = Fractal(x * 0.05 * sx, y * 0.05 * sx, 20 + i, 3) - 0.5;
      // (i == 3) is 0 or 1, so only the front ridge darkens the farther a pixel lies below its
      // crest.
      c = Shade(ridges[i].colour, grain * 0.12 - (y - ridges[i].At(x)) / h * 0.6 * (i == 3));
    }
    return c;
  });
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  // The pond mirrors the sky in the foreground.
  Ellipse(cr, w * 0.58, h * 0.89, w * 0.3, h * 0.06);
  FillVertical(cr, h * 0.83, h * 0.95, Hex(0xE8A894), Hex(0x6A6A9A));
  for (int i = 0; i < 6; ++i) {
    // The six glints are longest in the middle: half-width 0.165 w for i = 2 and 3, down to 0.105
    // w for i = 0 and 5.
    const double y = h * (0.855 + i * 0.012), half = w * (0.18 - std::abs(i - 2.5) * 0.03);
    cairo_move_to(cr, w * 0.58 - half, y);
    cairo_line_to(cr, w * 0.58 + half, y);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, WithAlpha(Hex(0xFFF4E0), 0.35));
    cairo_stroke(cr);
  }
  // The blossoming tree leaning in from the left.
  Rng rng(7);
  std::vector<std::pair<double, double>> tips;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // After this scale, all coordinates are in 1024 × 768 design units whatever the picture's size.
  cairo_scale(cr, 1 / sx, 1 / sx);
  // The root starts at the bottom-left, and −1.3 rad points up and slightly right.
  Branch(cr, rng, 150, 768, -1.3, 200, 30, 4, tips);
  for (const auto& [x, y] : tips) Blossoms(cr, rng, x, y, 40, 24);
  // Petals drifting over the scene.
  for (int i = 0; i < 70; ++i) {
    // Saving and restoring keeps each petal's translate and rotate from piling onto the next one.
    cairo_save(cr);
    cairo_translate(cr, rng.Range(0, 1024), rng.Range(80, 740));
    cairo_rotate(cr, rng.Range(0, M_PI));
    Ellipse(cr, 0, 0, 3.2, 1.8);
    SetColour(cr, WithAlpha(Hex(0xFAC4D4), rng.Range(0.5, 0.9)));
    cairo_fill(cr);
    cairo_restore(cr);
  }
  canvas.Flush();
  return picture;
}

ui::Picture DrawNightSky(int width, int height) {
  ui::Picture picture(width, height);
  const double h = height, sx = 1024.0 / width;
  const Ridge hills{h * 0.93, h * 0.16, 0.005 * sx, 31, Hex(0x0A0D1C)};
  ShadePixels(picture, [&](int x, int y) {
    const double t = y / h;
    Rgba c = Ramp({{0, Hex(0x050816)}, {0.6, Hex(0x14204A)}, {1, Hex(0x2A3466)}}, t);
    const double n1 = Fractal(x * 0.004 * sx, y * 0.006 * sx, 41, 6);
    const double n2 = Fractal(x * 0.003 * sx + 9, y * 0.004 * sx, 42, 5);
    // A band of nebula across the sky, violet on one side and teal on the other.
    const double band = std::exp(-std::pow((y - (0.2 * h + x * sx * 0.25)) / (h * 0.22), 2));
    c = Mix(c, Hex(0x7A4AA8), std::clamp((n1 - 0.45) * 1.6, 0.0, 1.0) * band * 0.55);
    c = Mix(c, Hex(0x2A9AA8), std::clamp((n2 - 0.5) * 1.8, 0.0, 1.0) * band * 0.4);
    const double star = Hash01(x, y, 43);
    // Only hash values above 0.9985 become stars, and they are brighter the closer the value is to
    // 1.
    if (star > 0.9985) c = Mix(c, Hex(0xFFFFFF), (star - 0.9985) / 0.0015);
    if (y > hills.At(x)) c = Shade(hills.colour, (Fractal(x * 0.03, y * 0.03, 44, 3) - 0.5) * 0.2);
    return c;
  });
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, 1 / sx, 1 / sx);
  Rng rng(17);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(0, 1024), y = rng.Range(0, 560), r = rng.Range(1.2, 2.6);
    // A soft halo five times the star's radius is drawn first, then the solid core on top.
    Ellipse(cr, x, y, r * 5, r * 5);
    FillRadial(cr, x, y, r * 5, WithAlpha(Hex(0xDDE8FF), 0.45), WithAlpha(Hex(0xDDE8FF), 0));
    Ellipse(cr, x, y, r, r);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
  }
  // A crescent moon: a lit disc with a darker disc taken out of it.
  Ellipse(cr, 820, 130, 120, 120);
  FillRadial(cr, 820, 130, 120, WithAlpha(Hex(0xFFF2C8), 0.25), WithAlpha(Hex(0xFFF2C8), 0));
  // The moon is drawn in its own group so CLEAR erases only the moon disc, not the sky under it.
  // The group is then painted back as the source.
  cairo_push_group(cr);
  Ellipse(cr, 820, 130, 48, 48);
  FillRadial(cr, 805, 115, 60, Hex(0xFFF8E0), Hex(0xE8D8A8));
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  Ellipse(cr, 842, 116, 44, 44);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  canvas.Flush();
  return picture;
}

ui::Picture DrawSea(int width, int height) {
  ui::Picture picture(width, height);
  const double w = width, h = height, sx = 1024.0 / w;
  const double horizon = h * 0.42, sun_x = w * 0.35;
  ShadePixels(picture, [&](int x, int y) {
    if (y < horizon) {
      const double t = y / horizon;
      Rgba c = Ramp({{0, Hex(0x3A6EA5)}, {0.7, Hex(0x9CC4DA)}, {1, Hex(0xF4DCC0)}}, t);
      const double cloud = Fractal(x * 0.004 * sx, y * 0.015 * sx, 51, 5);
      c = Mix(c, Hex(0xFFFFFF), std::clamp((cloud - 0.5) * 2, 0.0, 0.6));
      const double sun = std::hypot(x - sun_x, y - horizon * 0.8) / h;
      return Mix(c, Hex(0xFFF6E0), std::clamp(0.35 - sun * 1.2, 0.0, 0.7));
    }
    // Example: halfway between the horizon and the bottom, d is 0.5.
    const double d = (y - horizon) / (h - horizon);  // 0 at the horizon, 1 at the bottom
    Rgba c = Ramp({{0, Hex(0x7AAEC4)}, {0.3, Hex(0x2E7A98)}, {1, Hex(0x0E3A56)}}, d);
    // Waves: noise stretched sideways and squeezed with depth.
    const double wave = Fractal(x * 0.01 * sx / (0.2 + d), y * 0.12 * sx / (0.2 + d), 52, 4);
    c = Shade(c, (wave - 0.5) * 0.35);
    // A Gaussian column under the sun that widens from 0.03 w at the horizon to 0.11 w at the
    // bottom. It lights only crests where wave > 0.58.
    const double glitter = std::exp(-std::pow((x - sun_x) / (w * (0.03 + d * 0.08)), 2));
    if (wave > 0.58) c = Mix(c, Hex(0xFFF0D0), glitter * 0.8);
    return c;
  });
  return picture;
}

ui::Picture DrawSilk(int width, int height) {
  ui::Picture picture(width, height);
  const double sx = 1024.0 / width;
  ShadePixels(picture, [&](int x, int y) {
    const double fx = x * sx, fy = y * sx;
    const double warp = Fractal(fx * 0.0016, fy * 0.0016, 61, 3) * 2.4;
    const double fold = std::sin(fx * 0.017 + fy * 0.006 + warp * 2.5);
    const double fine = std::sin(fx * 0.031 + fy * 0.012 + warp * 4.0) * 0.12;
    // Raising light to 1.6 deepens the midtones: 0.5 becomes about 0.33, while 0 and 1 stay fixed.
    const double light = std::clamp(0.5 + 0.45 * fold + fine, 0.0, 1.0);
    Rgba c =
        Ramp({{0, Hex(0x2A0610)}, {0.45, Hex(0x7A1424)}, {0.85, Hex(0xB83A3A)}, {1, Hex(0xF0C070)}},
             std::pow(light, 1.6));
    // A faint woven texture so it reads as cloth rather than plastic.
    const double weave = ((x + y) % 4 == 0 ? 0.03 : 0.0) - ((x - y) % 4 == 0 ? 0.03 : 0.0);
    return Shade(c, weave);
  });
  return picture;
}

ui::Picture DrawBambooGrove(int width, int height) {
  ui::Picture picture(width, height);
  const double h = height, sx = 1024.0 / width;
  ShadePixels(picture, [&](int x, int y) {
    const double t = y / h;
    Rgba c = Ramp({{0, Hex(0xDDEBC8)}, {0.6, Hex(0xA8C890)}, {1, Hex(0x5E8A50)}}, t);
    return Mix(c, Hex(0xF4F8E8), (Fractal(x * 0.003 * sx, y * 0.01 * sx, 71, 4) - 0.4) * 0.5);
  });
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, 1 / sx, 1 / sx);
  Rng rng(23);
  // Three depths of stalks: pale and thin far away, dark and wide in front.
  for (int depth = 0; depth < 3; ++depth) {
    // Depth 0 is farthest and palest, and depth 2 is nearest and darkest.
    const Rgba colour =
        Ramp({{0, Hex(0x9DBF88)}, {0.5, Hex(0x5E9050)}, {1, Hex(0x2E5A2A)}}, depth / 2.0);
    // There are 14, 10 and 6 stalks, drawn far to near so nearer stalks cover farther ones.
    const int count = 14 - depth * 4;
    for (int i = 0; i < count; ++i) {
      // x runs slightly past both edges so stalks can be cut by the frame.
      const double x = rng.Range(-20, 1044), wdt = 8 + depth * 9 + rng.Range(0, 6);
      const double lean = rng.Range(-0.04, 0.04);
      cairo_save(cr);
      cairo_translate(cr, x, 768);
      cairo_rotate(cr, lean);
      // Stalks are 820 units tall from the ground, more than the 768-unit frame, so their tops
      // leave the picture even when leaning.
      cairo_rectangle(cr, -wdt / 2, -820, wdt, 820);
      // The gradient runs across the stalk's width, dark at both edges and brightest at 35%, to
      // look rounded.
      cairo_pattern_t* p = cairo_pattern_create_linear(-wdt / 2, 0, wdt / 2, 0);
      const Rgba lit = Shade(colour, 0.25), dark = Shade(colour, -0.3);
      cairo_pattern_add_color_stop_rgb(p, 0, dark.r, dark.g, dark.b);
      cairo_pattern_add_color_stop_rgb(p, 0.35, lit.r, lit.g, lit.b);
      cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      // The first node sits 60 to 140 units above the ground, then nodes follow every 110 to 170
      // units up to the top. Rings thicken with depth.
      for (double ny = -rng.Range(60, 140); ny > -820; ny -= rng.Range(110, 170)) {
        cairo_rectangle(cr, -wdt / 2 - 1, ny, wdt + 2, 3 + depth);
        SetColour(cr, Shade(colour, -0.4));
        cairo_fill(cr);
      }
      cairo_restore(cr);
    }
    // Leaves hang in sprays from the tops of the nearer stalks.
    for (int i = 0; i < 10 + depth * 6; ++i) {
      cairo_save(cr);
      cairo_translate(cr, rng.Range(0, 1024), rng.Range(0, 360 + depth * 80));
      cairo_rotate(cr, rng.Range(0.3, 2.8));
      // The rotations add up inside one save, so the four leaves fan over 1.4 rad in total. Leaves
      // are 60, 70 or 80 units long by depth.
      for (int k = 0; k < 4; ++k) {
        cairo_rotate(cr, 0.35);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 18, -6, 40, -5, 60 + depth * 10, 0);
        cairo_curve_to(cr, 40, 5, 18, 6, 0, 0);
        SetColour(cr, WithAlpha(Shade(colour, -0.1), 0.85));
        cairo_fill(cr);
      }
      cairo_restore(cr);
    }
  }
  canvas.Flush();
  return picture;
}

// Each scene is drawn at the default 1024 × 768 and written at the default JPEG quality.
void GenerateBackgrounds(const GeneratorContext& context) {
  WriteJpeg(context, "Backgrounds/Garden.jpg", DrawGarden());
  WriteJpeg(context, "Backgrounds/Night Sky.jpg", DrawNightSky());
  WriteJpeg(context, "Backgrounds/Sea.jpg", DrawSea());
  WriteJpeg(context, "Backgrounds/Silk.jpg", DrawSilk());
  WriteJpeg(context, "Backgrounds/Bamboo Grove.jpg", DrawBambooGrove());
}

}  // namespace mizuto::generator
