// Common state of controls and the link to the form that repaints them.
#include "ui/control.h"

#include "ui/form.h"

namespace mizuto::ui {

Control::Control(std::string name, Rect bounds)
    : Component(std::move(name)),
      left_(bounds.x),
      top_(bounds.y),
      width_(bounds.width),
      height_(bounds.height) {
  // Each bound and flag is published by the address of its field. PropertyChanged below asks for a
  // repaint whatever property it is given.
  Publish("Left", &left_);
  Publish("Top", &top_);
  Publish("Width", &width_);
  Publish("Height", &height_);
  Publish("Visible", &visible_);
  Publish("Enabled", &enabled_);
}

void Control::SetBounds(const Rect& r) {
  left_ = r.x;
  top_ = r.y;
  width_ = r.width;
  height_ = r.height;
  Invalidate();
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  Invalidate();
}

void Control::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

bool Control::Contains(int x, int y) const {
  // Right and bottom edges are exclusive: with left 10 and width 20, x = 10 to 29 lies on the
  // control.
  return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

void Control::Invalidate() const {
  // Until a form takes the control, owner_ is null, so changes update the fields without asking
  // for a repaint.
  if (owner_ != nullptr) owner_->Invalidate();
}

void Control::PropertyChanged(std::string_view /*property*/) {
  Invalidate();
}

}  // namespace mizuto::ui
