// A bevel: a lowered or raised frame, or a single etched line, for grouping by eye.
#pragma once

#include "ui/control.h"

namespace mizuto::ui {

enum class BevelShape { kBox, kFrame, kTopLine, kBottomLine };

class TBevel : public Control {
 public:
  TBevel(std::string name, Rect bounds, BevelShape shape = BevelShape::kFrame, bool raised = false);

  void Paint(const PaintContext& context) const override;
  bool Interactive() const override { return false; }

 private:
  BevelShape shape_;
  bool raised_;
};

}  // namespace mizuto::ui
