// A radio button: choosing it clears the other radio buttons of its group in the form.
#pragma once

#include "ui/control.h"

namespace mizuto::ui {

class TRadioButton : public Control {
 public:
  TRadioButton(std::string name, Rect bounds, std::string caption, int group = 0,
               bool checked = false);

  bool checked() const { return checked_; }
  // Chooses this button (clearing its group) or clears it.
  void SetChecked(bool checked);
  int group() const { return group_; }
  const std::string& caption() const { return caption_; }

  void Paint(const PaintContext& context) const override;
  void MouseDown(const ControlPointer& pointer) override;

 private:
  std::string caption_;
  int group_;
  bool checked_;
};

}  // namespace mizuto::ui
