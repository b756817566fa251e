// Bevel painting: etched frames and lines.
#include "ui/control_bevel.h"

#include "ui/control_paint.h"

namespace mizuto::ui {

// By default the bevel is a lowered frame.
TBevel::TBevel(std::string name, Rect bounds, BevelShape shape, bool raised)
    : Control(std::move(name), bounds), shape_(shape), raised_(raised) {}

void TBevel::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  // A raised bevel puts the light colour first and the dark one second; a lowered bevel swaps
  // them. Each shape paints its first colour on the outer or upper part.
  const Colour first = raised_ ? kWellLight : kWellDark;
  const Colour second = raised_ ? kWellDark : kWellLight;
  Picture& target = context.target;
  switch (shape_) {
    case BevelShape::kBox:
      // A box fills its rectangle with the darkened background before drawing its frame.
      target.Copy(context.dark, r, r.x, r.y);
      target.Frame3D(r, first, second);
      break;
    case BevelShape::kFrame:
      target.FrameRect(r, first);
      // The inner frame is one pixel inside the outer one on every side.
      target.FrameRect({r.x + 1, r.y + 1, r.width - 2, r.height - 2}, second);
      break;
    case BevelShape::kTopLine:
      // A top line uses the first two rows of the rectangle and a bottom line its last two. Each
      // runs from r.x to r.x + width - 1 inclusive.
      target.Line(r.x, r.y, r.x + r.width - 1, r.y, first);
      target.Line(r.x, r.y + 1, r.x + r.width - 1, r.y + 1, second);
      break;
    case BevelShape::kBottomLine:
      target.Line(r.x, r.y + r.height - 2, r.x + r.width - 1, r.y + r.height - 2, first);
      target.Line(r.x, r.y + r.height - 1, r.x + r.width - 1, r.y + r.height - 1, second);
      break;
  }
}

}  // namespace mizuto::ui
