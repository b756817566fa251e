// A check box: a caption beside a box that a release over it ticks or clears.
#pragma once

#include "ui/control.h"

namespace mizuto::ui {

class TCheckBox : public Control {
 public:
  TCheckBox(std::string name, Rect bounds, std::string caption, bool checked = false);

  bool checked() const { return checked_; }
  void SetChecked(bool checked);
  const std::string& caption() const { return caption_; }

  void Paint(const PaintContext& context) const override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  std::string caption_;
  bool checked_;
  bool hovered_ = false;
};

}  // namespace mizuto::ui
