// Control ownership, lookup by name and point, and painting in creation order.
#include "ui/form.h"

namespace mizuto::ui {

Form::Form(std::string name, int client_width, int client_height)
    : Component(std::move(name)), client_width_(client_width), client_height_(client_height) {
  Publish("Caption", &caption_);
  Publish("ClientWidth", &client_width_);
  Publish("ClientHeight", &client_height_);
}

void Form::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
  Invalidate();
}

void Form::Adopt(std::unique_ptr<Control> control) {
  control->owner_ = this;
  controls_.push_back(std::move(control));
  Invalidate();
}

Control* Form::Find(std::string_view name) const {
  for (const auto& control : controls_) {
    if (SameName(control->name(), name)) return control.get();
  }
  return nullptr;
}

Control* Form::ControlAt(int x, int y) const {
  // An open drop-down list lies above every control, also those added after its combo box.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->visible() && (*it)->OverlayContains(x, y)) return it->get();
  }
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->visible() && (*it)->Contains(x, y)) return it->get();
  }
  return nullptr;
}

void Form::PaintControls(const PaintContext& context) const {
  for (const auto& control : controls_) {
    if (control->visible()) control->Paint(context);
  }
  for (const auto& control : controls_) {
    if (control->visible()) control->PaintOverlay(context);
  }
}

}  // namespace mizuto::ui
