// Radio button painting and the choice that clears its group.
#include "ui/control_radio_button.h"

#include "ui/control_paint.h"
#include "ui/form.h"

namespace mizuto::ui {

TRadioButton::TRadioButton(std::string name, Rect bounds, std::string caption, int group,
                           bool checked)
    : Control(std::move(name), bounds),
      caption_(std::move(caption)),
      group_(group),
      checked_(checked) {
  Publish("Caption", &caption_);
}

// Checking a button walks every control of the owning form and sets checked_ to false directly on
// each other TRadioButton with the same group number. It does not call their SetChecked, so only
// this button is invalidated here. Unchecking touches only this button, and a button without an
// owner clears no other button.
void TRadioButton::SetChecked(bool checked) {
  if (checked && owner() != nullptr) {
    for (const auto& control : owner()->controls()) {
      auto* radio = dynamic_cast<TRadioButton*>(control.get());
      if (radio != nullptr && radio != this && radio->group_ == group_) radio->checked_ = false;
    }
  }
  checked_ = checked;
  Invalidate();
}

void TRadioButton::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  const int text_x = PaintMarkBox(context, r, true, checked_, false, enabled());
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  PaintCaption(context.target, {text_x, r.y, r.x + r.width - text_x, r.height}, caption_,
               context.look.font, colour, TextAlign::kLeft);
}

// A disabled button ignores the press. Otherwise the button is checked before on_click runs, so a
// handler already sees checked() as true.
void TRadioButton::MouseDown(const ControlPointer& /*pointer*/) {
  if (!enabled()) return;
  SetChecked(true);
  if (on_click) on_click();
}

}  // namespace mizuto::ui
