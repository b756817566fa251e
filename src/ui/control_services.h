// What controls ask of the window that shows them while they handle input.
#pragma once

#include <string>
#include <string_view>

#include "ui/form_modal_result.h"

namespace mizuto::ui {

class Control;

class ControlServices {
 public:
  virtual ~ControlServices() = default;
  virtual void PlaySound(std::string_view name) = 0;
  // Clipboard text in the form's code page.
  virtual std::string ClipboardText() = 0;
  // A button with a modal result was pressed: the window ends with it.
  virtual void CloseWith(ModalResult result) = 0;
  // The edit field that takes typing (null clears the focus).
  virtual void FocusEdit(Control* edit) = 0;
};

}  // namespace mizuto::ui
