// Wells, captions and mark boxes painted with Cairo over the window skin.
#include "ui/control_paint.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "ui/bar_text.h"

namespace mizuto::ui {

namespace {

// The deleter lets the unique_ptr destroy the Cairo context on every path out.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void SetColour(cairo_t* cr, Colour c) {
  // A Colour packs red, green and blue in bits 16–23, 8–15 and 0–7. Each channel is scaled to
  // Cairo's 0–1 range.
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       (c & 0xFF) / 255.0);
}

// The mark box is 13 pixels square, with a 5-pixel gap before the caption.
constexpr int kMarkSize = 13;
constexpr int kMarkGap = 5;

}  // namespace

void PaintWell(const PaintContext& context, const Rect& rect) {
  context.target.Copy(context.dark, rect, rect.x, rect.y);
  context.target.Frame3D(rect, kWellDark, kWellLight);
}

void PaintCaption(Picture& target, const Rect& rect, std::string_view text, const TextStyle& style,
                  Colour colour, TextAlign align) {
  // Empty text, or an empty rect, draws nothing.
  if (text.empty() || rect.Empty()) return;
  const TextSize size = MeasureText(text, style);
  int x = rect.x;
  if (align == TextAlign::kCenter) x = rect.x + (rect.width - size.width) / 2;
  if (align == TextAlign::kRight) x = rect.x + rect.width - size.width;
  const int y = rect.y + (rect.height - size.height) / 2;
  // Clip through a sub-picture: text never spills onto the neighbours.
  Picture clip(rect.width, rect.height, target.scale());
  clip.Copy(target, rect, 0, 0);
  DrawShadowedText(clip, x - rect.x, y - rect.y, text, style, colour, 1);
  target.Copy(clip, clip.Bounds(), rect.x, rect.y);
}

int PaintMarkBox(const PaintContext& context, const Rect& rect, bool round, bool marked,
                 bool hovered, bool enabled) {
  // The box is centred vertically in rect, flush with its left edge.
  const int y = rect.y + (rect.height - kMarkSize) / 2;
  const Rect box{rect.x, y, kMarkSize, kMarkSize};
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(context.target.surface()));
  cairo_t* c = cr.get();
  cairo_set_antialias(c, CAIRO_ANTIALIAS_GOOD);
  const double cx = box.x + kMarkSize / 2.0;
  const double cy = box.y + kMarkSize / 2.0;
  if (round) {
    // The half-pixel offsets put the 1-pixel stroke on pixel centres, so Cairo draws it sharp
    // rather than smeared over two pixels.
    cairo_arc(c, cx, cy, kMarkSize / 2.0 - 0.5, 0, 2 * M_PI);
  } else {
    cairo_rectangle(c, box.x + 0.5, box.y + 0.5, kMarkSize - 1, kMarkSize - 1);
  }
  cairo_set_source_rgba(c, 0, 0, 0, hovered ? 0.35 : 0.55);
  // The box is filled with translucent black, lighter when hovered. fill_preserve keeps the path
  // for the outline stroke that follows.
  cairo_fill_preserve(c);
  SetColour(c, hovered && enabled ? kWhite : kWellLight);
  cairo_set_line_width(c, 1);
  cairo_stroke(c);
  if (marked) {
    SetColour(c, enabled ? kWhite : context.look.disabled_text);
    if (round) {
      cairo_arc(c, cx, cy, 3, 0, 2 * M_PI);
      cairo_fill(c);
    } else {
      cairo_set_line_width(c, 2);
      cairo_move_to(c, box.x + 3, cy);
      // The check mark is two joined strokes, from the left middle down to a low point and then up
      // to the top right.
      cairo_line_to(c, box.x + 5.5, box.y + kMarkSize - 3.5);
      cairo_line_to(c, box.x + kMarkSize - 3, box.y + 3);
      cairo_stroke(c);
    }
  }
  // The context is released before the picture is marked dirty, so the Cairo drawing is done
  // first.
  cr.reset();
  context.target.MarkDirty();
  // The caption starts after the box and the gap: rect.x 10 gives 28.
  return box.x + kMarkSize + kMarkGap;
}

int MarkCaptionRoom(int width) {
  // The caption room is the width less the box and the gap: 120 gives 102.
  return width - kMarkSize - kMarkGap;
}

}  // namespace mizuto::ui
