// The whole application driven headless: pointer and key events at client coordinates,
// time moved by hand.
#pragma once

#include <filesystem>
#include <memory>

#include "app/miz.h"
#include "support/headless_host.h"
#include "support/scripted_dialogs.h"

namespace mizuto::testing {

// Runs in a temporary program folder whose "Layouts/" holds the test layouts.
class HeadlessApp {
 public:
  explicit HeadlessApp(int width = 1024, int height = 768);
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  const std::filesystem::path& program_folder() const { return folder_; }

  app::TMz& form() { return *form_; }
  HeadlessHost& host() { return host_; }
  ScriptedDialogs& dialogs() { return dialogs_; }

  // Runs the first paint (the start-up).
  void Start();
  void AdvanceMs(uint32_t ms) { host_.Advance(*form_, ms); }
  void Click(int x, int y, platform::MouseButton button = platform::MouseButton::kLeft);
  void MoveTo(int x, int y);
  void PressKey(uint16_t key, platform::Modifiers modifiers = {});
  void Focus(bool gained) { form_->OnFocusChanged(gained); }

 private:
  std::filesystem::path folder_;
  HeadlessHost host_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<app::TMz> form_;
};

}  // namespace mizuto::testing
