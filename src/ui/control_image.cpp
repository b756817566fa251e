// Picture control painting and its events.
#include "ui/control_image.h"

namespace mizuto::ui {

TImage::TImage(std::string name, Rect bounds, Picture picture)
    : Control(std::move(name), bounds), picture_(std::move(picture)) {}

void TImage::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void TImage::Paint(const PaintContext& context) const {
  // An empty picture draws nothing, even when stretched.
  if (picture_.empty()) return;
  const Rect r = context.Place(bounds());
  if (stretch) {
    // The picture is scaled into a temporary picture the size of the bounds, then blended, so its
    // transparency still applies.
    Picture scaled(r.width, r.height, context.target.scale());
    scaled.StretchCopy(picture_, picture_.Bounds(), scaled.Bounds());
    context.target.Blend(scaled, scaled.Bounds(), r.x, r.y);
  } else {
    // Unstretched, the picture is drawn at its own size from the top-left and cut to the bounds. A
    // 200×100 picture in 150×150 bounds shows its left 150×100.
    context.target.Blend(picture_, Intersect(picture_.Bounds(), {0, 0, r.width, r.height}), r.x,
                         r.y);
  }
}

bool TImage::Interactive() const {
  // This is true only if some handler would run. The enter and leave handlers count only when
  // hover_events is set.
  return static_cast<bool>(on_mouse_up) || static_cast<bool>(on_mouse_move) ||
         (hover_events && (on_enter || on_leave));
}

void TImage::MouseUp(const ControlPointer& /*pointer*/, bool /*pressed*/) {
  if (on_mouse_up) on_mouse_up();
}

void TImage::MouseMove(const ControlPointer& /*pointer*/, bool /*held*/) {
  if (on_mouse_move) on_mouse_move();
}

void TImage::MouseEnter() {
  if (hover_events && on_enter) on_enter();
}

void TImage::MouseLeave() {
  if (hover_events && on_leave) on_leave();
}

}  // namespace mizuto::ui
