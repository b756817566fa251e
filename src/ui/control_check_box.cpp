// Check box painting and its flip on release.
#include "ui/control_check_box.h"

#include "ui/control_paint.h"

namespace mizuto::ui {

TCheckBox::TCheckBox(std::string name, Rect bounds, std::string caption, bool checked)
    : Control(std::move(name), bounds), caption_(std::move(caption)), checked_(checked) {
  // Caption and checked state are published so they can be set by property name.
  Publish("Caption", &caption_);
  Publish("Checked", &checked_);
}

void TCheckBox::SetChecked(bool checked) {
  checked_ = checked;
  Invalidate();
}

void TCheckBox::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  // PaintMarkBox returns the x where the caption begins; the caption fills the rest of the width.
  const int text_x = PaintMarkBox(context, r, false, checked_, hovered_, enabled());
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  PaintCaption(context.target, {text_x, r.y, r.x + r.width - text_x, r.height}, caption_,
               context.look.font, colour, TextAlign::kLeft);
}

void TCheckBox::MouseUp(const ControlPointer& /*pointer*/, bool pressed) {
  // Only a release of a press that began on the box flips it. on_click runs after the flip, so the
  // handler sees the new state.
  if (!enabled() || !pressed) return;
  checked_ = !checked_;
  Invalidate();
  if (on_click) on_click();
}

void TCheckBox::MouseEnter() {
  // The hover flag only changes how the mark box is painted.
  hovered_ = true;
  Invalidate();
}

void TCheckBox::MouseLeave() {
  hovered_ = false;
  Invalidate();
}

}  // namespace mizuto::ui
