// A picture control: shows a picture and reports releases, moves and, optionally, hovering.
#pragma once

#include "ui/control.h"

namespace mizuto::ui {

class TImage : public Control {
 public:
  TImage(std::string name, Rect bounds, Picture picture = {});

  const Picture& picture() const { return picture_; }
  void SetPicture(Picture picture);
  // Scales the picture to the bounds instead of drawing it at its size.
  bool stretch = false;
  // Runs on_enter and on_leave as the pointer comes and goes.
  bool hover_events = false;

  void Paint(const PaintContext& context) const override;
  bool Interactive() const override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  void MouseMove(const ControlPointer& pointer, bool held) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  Picture picture_;
};

}  // namespace mizuto::ui
