// A label: one line or a word-wrapped block of shadowed text.
#pragma once

#include "ui/control.h"
#include "ui/text.h"

namespace mizuto::ui {

class TLabel : public Control {
 public:
  TLabel(std::string name, Rect bounds, std::string caption);

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption);

  TextAlign alignment = TextAlign::kLeft;
  bool word_wrap = false;
  // Zero keeps the form's text colour and size.
  Colour colour = 0;
  double points = 0;
  bool bold = false;
  // A one-line caption wider than the label is drawn smaller until it fits (translations
  // run longer than the English they replace).
  bool shrink_to_fit = false;

  void Paint(const PaintContext& context) const override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  // Only a label that answers clicks keeps the window from being dragged by it.
  bool Interactive() const override { return static_cast<bool>(on_click); }
  TextStyle StyleOf(const FormLook& look) const;
  // The style the caption is drawn in: StyleOf, made smaller when it must shrink to fit.
  TextStyle FittedStyle(const FormLook& look) const;

 private:
  std::string caption_;
};

}  // namespace mizuto::ui
