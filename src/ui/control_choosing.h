// Controls of the choosers whose release on a choice ends the window with OK: a preview
// picture and a list whose entries are chosen by a single click.
#pragma once

#include <functional>

#include "ui/control_image.h"
#include "ui/control_list_box.h"

namespace mizuto::ui {

// The picture ends its window with OK when released where it was pressed and `choose`
// (asked then) accepts.
class TChoiceImage final : public TImage {
 public:
  using TImage::TImage;
  std::function<bool()> choose;

  bool Interactive() const override { return true; }
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
};

// A click on an entry selects it, then ends the window with OK when `choose` accepts the
// entry. Keys only select.
class TClickChoiceList final : public TListBox {
 public:
  using TListBox::TListBox;
  std::function<bool(int index)> choose;

  void MouseUp(const ControlPointer& pointer, bool pressed) override;
};

}  // namespace mizuto::ui
