// Headless application fixture.
#include "support/headless_app.h"

namespace mizuto::testing {

HeadlessApp::HeadlessApp(int width, int height)
    : host_(width, height), form_(std::make_unique<app::TMz>(host_)) {}

void HeadlessApp::Start() { form_->FormPaint(); }

void HeadlessApp::Click(int x, int y, platform::MouseButton button) {
  platform::PointerEvent event{x, y, button, 1, {}};
  form_->OnPointerMove(platform::PointerEvent{x, y, platform::MouseButton::kNone, 0, {}});
  form_->OnPointerDown(event);
  form_->OnPointerUp(event);
}

void HeadlessApp::MoveTo(int x, int y) {
  form_->OnPointerMove(platform::PointerEvent{x, y, platform::MouseButton::kNone, 0, {}});
}

void HeadlessApp::PressKey(uint16_t key, platform::Modifiers modifiers) {
  platform::KeyEvent event{key, modifiers, false};
  form_->OnKeyDown(event);
  form_->OnKeyUp(event);
}

}  // namespace mizuto::testing
