// Releases that choose.
#include "ui/control_choosing.h"

namespace mizuto::ui {

void TChoiceImage::MouseUp(const ControlPointer& pointer, bool pressed) {
  // The base picture handles the release first. choose is asked only on an enabled release of a
  // press that began here.
  TImage::MouseUp(pointer, pressed);
  if (enabled() && pressed && choose && choose()) pointer.services.CloseWith(ModalResult::kOk);
}

void TClickChoiceList::MouseUp(const ControlPointer& pointer, bool pressed) {
  // The entry under the pointer is read before the list handles the release. A choice needs the
  // release to leave that same entry selected, and a release off any entry (-1) chooses nothing.
  const int index = ItemAt(pointer.x, pointer.y);
  TListBox::MouseUp(pointer, pressed);
  if (!enabled() || !pressed || index < 0 || index != item_index()) return;
  if (choose && choose(index)) pointer.services.CloseWith(ModalResult::kOk);
}

}  // namespace mizuto::ui
