// A form: a named, sized window content that owns its controls and knows what changed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/form_component.h"
#include "ui/form_look.h"
#include "ui/form_modal_result.h"

namespace mizuto::ui {

class Form : public Component {
 public:
  Form(std::string name, int client_width, int client_height);

  int client_width() const { return client_width_; }
  int client_height() const { return client_height_; }
  void SetClientSize(int width, int height);
  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

  // Creates a control owned by the form; later controls lie above earlier ones.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *control;
    Adopt(std::move(control));
    return ref;
  }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The control of that name (any case), or null.
  Control* Find(std::string_view name) const;
  // The topmost visible control at a point in client coordinates, or null.
  Control* ControlAt(int x, int y) const;

  // Paints every visible control, then what lies above them.
  void PaintControls(const PaintContext& context) const;
  // A form with a picture of its own (the start screen) paints it here and returns true; the
  // window then uses it in place of the skin.
  virtual bool PaintBackground(Picture& /*background*/, const FormLook& /*look*/) const {
    return false;
  }
  // Changes whenever PaintBackground would paint something else.
  std::uint64_t background_revision() const { return background_revision_; }
  // Keys the window's controls left unused; true when the form took the key.
  virtual bool KeyDown(const platform::KeyEvent& /*event*/) { return false; }

  ModalResult modal_result() const { return modal_result_; }
  void set_modal_result(ModalResult result) { modal_result_ = result; }
  // The button Enter presses; none: OK, else Yes.
  ModalResult enter_result() const { return enter_result_; }
  void set_enter_result(ModalResult result) { enter_result_ = result; }
  // Runs when the form is shown in a window.
  std::function<void()> on_show;

  // The property paths of this form a language file may translate ("Form.Control.Caption").
  std::vector<std::string> translatable;

  // Counts changes, so the window repaints only when something changed.
  void Invalidate() { ++revision_; }
  void InvalidateBackground() {
    ++background_revision_;
    Invalidate();
  }
  std::uint64_t revision() const { return revision_; }

 protected:
  void PropertyChanged(std::string_view /*property*/) override { Invalidate(); }

 private:
  void Adopt(std::unique_ptr<Control> control);

  int client_width_;
  int client_height_;
  std::string caption_;
  std::vector<std::unique_ptr<Control>> controls_;
  ModalResult modal_result_ = ModalResult::kNone;
  ModalResult enter_result_ = ModalResult::kNone;
  std::uint64_t revision_ = 1;
  std::uint64_t background_revision_ = 1;
};

}  // namespace mizuto::ui
