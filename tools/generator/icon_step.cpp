// The program icon: two or three tiles stacked like a corner of the board, drawn per size.
#include "generator/icon_step.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "generator/paint.h"
#include "generator/tileset_style.h"

namespace mizuto::generator {

namespace {

// Whole pixels everywhere, so that the edges of small icons fall on the pixel grid.
struct IconGeometry {
  int tiles = 3;
  int depth = 1;   // the tile's thickness seen below and right of its face
  int offset = 4;  // how far each tile lies from the one above it
  int face_width = 0, face_height = 0;
  int left = 0, top = 0;  // the top tile's face
};

IconGeometry GeometryOf(int size) {
  IconGeometry g;
  // Below 32 pixels a third tile would leave faces too small to carry the character.
  g.tiles = size < 32 ? 2 : 3;
  const int margin = size >= 24 ? size / 16 : 0;
  g.depth = std::max(1, static_cast<int>(std::lround(size * 0.06)));
  g.offset = static_cast<int>(std::lround(size * (g.tiles == 2 ? 0.19 : 0.14)));
  g.face_height = size - 2 * margin - g.depth - (g.tiles - 1) * g.offset;
  g.face_width = static_cast<int>(std::lround(g.face_height * 0.76));
  const int width = g.face_width + g.depth + (g.tiles - 1) * g.offset;
  g.left = (size - width) / 2;
  g.top = margin;
  return g;
}

const Rgba kBackTop = Hex(0x23875A), kBackBottom = Hex(0x0E4A2D);
const Rgba kLayerTop = Hex(0xEDE1C4), kLayerBottom = Hex(0xD2C094);
const Rgba kOutline = Hex(0x7A6440, 0.9);

void DrawTile(cairo_t* cr, const IconGeometry& g, int size, int x, int y) {
  const TileStyle& classic = TileStyles().front();
  const double w = g.face_width, h = g.face_height, d = g.depth;
  const double radius = std::max(1.5, w * 0.12);
  // The green back, then (where there is room) the ivory layer between back and face.
  RoundedRect(cr, x + d, y + d, w, h, radius);
  FillVertical(cr, y + d, y + d + h, kBackTop, kBackBottom);
  if (g.depth >= 3) {
    RoundedRect(cr, x + d * 0.45, y + d * 0.45, w, h, radius);
    FillVertical(cr, y, y + h, kLayerTop, kLayerBottom);
  }
  RoundedRect(cr, x, y, w, h, radius);
  FillVertical(cr, y, y + h, classic.face_top, classic.face_bottom);
  // An outline on half pixels stays one crisp pixel wide at the small sizes.
  const double line = size < 48 ? 1.0 : size / 96.0;
  RoundedRect(cr, x + line / 2, y + line / 2, w - line, h - line, radius - line / 2);
  cairo_set_line_width(cr, line);
  SetColour(cr, kOutline);
  cairo_stroke(cr);
  if (size >= 64) {
    const double inset = w * 0.08;
    RoundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius * 0.6);
    cairo_set_line_width(cr, size / 200.0);
    SetColour(cr, WithAlpha(classic.frame, 0.8));
    cairo_stroke(cr);
  }
}

// The red middle character built from pixel rectangles: a glyph would blur at these sizes.
void DrawBlockCharacter(cairo_t* cr, const IconGeometry& g, int x, int y, const Rgba& ink) {
  const int w = g.face_width, h = g.face_height;
  const int stroke = std::max(1, static_cast<int>(std::lround(w / 7.0)));
  const int inner = w - 2;  // inside the outline
  const int pad = std::max(1, static_cast<int>(std::lround(inner * 0.1)));
  int box_width = inner - 2 * pad;
  // The upright must sit in the middle of the box: both sides get the same number of pixels.
  if ((box_width - stroke) % 2 != 0) --box_width;
  const int box_left = x + 1 + pad;
  const int box_top = y + static_cast<int>(std::lround(h * 0.30));
  const int box_height = static_cast<int>(std::lround(h * 0.36));
  const int end = static_cast<int>(std::lround(h * 0.15));
  cairo_rectangle(cr, box_left, box_top, box_width, stroke);
  cairo_rectangle(cr, box_left, box_top + box_height - stroke, box_width, stroke);
  cairo_rectangle(cr, box_left, box_top, stroke, box_height);
  cairo_rectangle(cr, box_left + box_width - stroke, box_top, stroke, box_height);
  cairo_rectangle(cr, box_left + (box_width - stroke) / 2, y + end, stroke, h - 2 * end);
  SetColour(cr, ink);
  cairo_fill(cr);
}

}  // namespace

std::filesystem::path IconPath(int size) {
  const std::string folder = std::to_string(size) + "x" + std::to_string(size);
  return std::filesystem::path("Icons") / "hicolor" / folder / "apps" /
         (std::string(kIconName) + ".png");
}

ui::Picture DrawIcon(int size) {
  ui::Picture picture(size, size);
  Canvas canvas(picture);
  cairo_t* cr = canvas.cr();
  const IconGeometry g = GeometryOf(size);
  // The lowest tile first, each next one up and to the left, as layers lie on the board.
  for (int layer = 0; layer < g.tiles; ++layer) {
    const int step = g.tiles - 1 - layer;
    DrawTile(cr, g, size, g.left + step * g.offset, g.top + step * g.offset);
  }
  const Rgba red = TileStyles().front().red;
  if (size < 64) {
    DrawBlockCharacter(cr, g, g.left, g.top, red);
  } else {
    cairo_new_path(cr);
    AddTextPath(cr, "\xE4\xB8\xAD", {kCjkFamily, g.face_height * 0.6, true},
                g.left + g.face_width / 2.0, g.top + g.face_height / 2.0);
    SetColour(cr, red);
    cairo_fill(cr);
  }
  canvas.Flush();
  return picture;
}

std::string PngBytes(const ui::Picture& picture) {
  std::string bytes;
  const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  if (picture.empty() ||
      cairo_surface_write_to_png_stream(picture.surface(), append, &bytes) != CAIRO_STATUS_SUCCESS)
    throw GenerationError("PNG encoding failed");
  return bytes;
}

void GenerateIcons(const GeneratorContext& context) {
  for (const int size : kIconSizes)
    WriteOutputFile(context, IconPath(size), PngBytes(DrawIcon(size)));
}

}  // namespace mizuto::generator
