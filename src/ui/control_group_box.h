// A group box: an etched frame with a caption in its top edge around related controls.
#pragma once

#include "ui/control.h"

namespace mizuto::ui {

class TGroupBox : public Control {
 public:
  TGroupBox(std::string name, Rect bounds, std::string caption);

  const std::string& caption() const { return caption_; }
  void Paint(const PaintContext& context) const override;
  bool Interactive() const override { return false; }

 private:
  std::string caption_;
};

}  // namespace mizuto::ui
