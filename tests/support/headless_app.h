// The whole application driven headless: pointer and key events at client coordinates,
// time moved by hand.
#pragma once

#include <memory>

#include "app/miz.h"
#include "support/headless_host.h"

namespace mizuto::testing {

class HeadlessApp {
 public:
  explicit HeadlessApp(int width = 1024, int height = 768);

  app::TMz& form() { return *form_; }
  HeadlessHost& host() { return host_; }

  // Runs the first paint (the start-up).
  void Start();
  void AdvanceMs(uint32_t ms) { host_.Advance(*form_, ms); }
  void Click(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
  void MoveTo(int x, int y);
  void PressKey(uint16_t key, platform::Modifiers modifiers = {});
  void Focus(bool gained) { form_->OnFocusChanged(gained); }

 private:
  HeadlessHost host_;
  std::unique_ptr<app::TMz> form_;
};

}  // namespace mizuto::testing
