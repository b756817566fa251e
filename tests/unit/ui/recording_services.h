// Window services for driving a form's controls directly: a button or a choice that ends the
// window leaves its result on the form, as the window manager would.
#pragma once

#include "ui/control_services.h"
#include "ui/form.h"

namespace mizuto::ui::testing {

struct RecordingServices final : ControlServices {
  explicit RecordingServices(Form& form) : form(form) {}
  void PlaySound(std::string_view) override {}
  std::string ClipboardText() override { return {}; }
  void FocusEdit(Control*) override {}
  void CloseWith(ModalResult result) override {
    ++closes;
    form.set_modal_result(result);
  }

  // A press and release at a point of the form, both on the control.
  void ClickAt(Control& control, int x, int y) {
    control.MouseDown({x, y, *this});
    control.MouseUp({x, y, *this}, true);
  }
  void Click(Control& control) {
    const Rect b = control.bounds();
    ClickAt(control, b.x + b.width / 2, b.y + b.height / 2);
  }

  Form& form;
  int closes = 0;
};

}  // namespace mizuto::ui::testing
