// Faces coloured around the hue circle, labels written with the interface text.
#include "render/test_tile_set.h"

#include <cmath>

#include "ui/text.h"

namespace mizuto::render {

namespace {

ui::Colour FromHsv(double hue, double saturation, double value) {
  const double c = value * saturation;
  const double h = std::fmod(hue, 360.0) / 60.0;
  const double x = c * (1.0 - std::fabs(std::fmod(h, 2.0) - 1.0));
  double r = 0, g = 0, b = 0;
  if (h < 1) {
    r = c;
    g = x;
  } else if (h < 2) {
    r = x;
    g = c;
  } else if (h < 3) {
    g = c;
    b = x;
  } else if (h < 4) {
    g = x;
    b = c;
  } else if (h < 5) {
    r = x;
    b = c;
  } else {
    r = c;
    b = x;
  }
  const double m = value - c;
  return ui::Rgb(static_cast<int>(std::lround((r + m) * 255)),
                 static_cast<int>(std::lround((g + m) * 255)),
                 static_cast<int>(std::lround((b + m) * 255)));
}

}  // namespace

ui::Colour TestFaceColour(core::TileFace face) {
  if (face == core::kBlankFace) return ui::Rgb(236, 228, 204);
  // Stepping the hue by a prime fraction of the circle keeps neighbouring faces far apart; the
  // three value levels separate faces whose hues come close.
  const double hue = std::fmod(face * 360.0 * 11.0 / 42.0, 360.0);
  const double value = 0.75 + 0.1 * (face % 3);
  return FromHsv(hue, 0.6, value);
}

ui::Picture MakeTestTileSet(int cell_width, int cell_height) {
  ui::Picture set(cell_width * core::kTileSetColumns, cell_height * core::kTileSetRows);
  set.Clear(ui::kBlack);
  ui::TextStyle style;
  style.family = "DejaVu Sans";
  style.points = cell_height / 5.0;
  style.bold = true;
  for (int face = 1; face <= core::kBlankFace; ++face) {
    const core::Cell cell = core::FaceCell(face);
    const ui::Rect r{cell.column * cell_width, cell.row * cell_height, cell_width, cell_height};
    set.FillRect(r, TestFaceColour(face));
    set.FrameRect(r, ui::Rgb(90, 80, 60));
    if (face == core::kBlankFace) continue;
    // The label sits in the upper half, leaving the lower half the plain face colour.
    const std::string name = core::FaceName(face);
    const ui::TextSize size = ui::MeasureText(name, style);
    ui::DrawText(set, r.x + (cell_width - size.width) / 2, r.y + cell_height / 10, name, style,
                 ui::Rgb(20, 20, 20));
  }
  return set;
}

}  // namespace mizuto::render
