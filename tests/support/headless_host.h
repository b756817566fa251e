// A host without a window: a fake clock that tests advance, timers fired by hand.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "app/host.h"
#include "platform/app_handler.h"

namespace mizuto::testing {

class HeadlessHost final : public app::FormHost {
 public:
  HeadlessHost(int width = 1024, int height = 768) : width_(width), height_(height) {}

  // Moves time forward by ms, firing the 50 ms clock (and, when on, one frame per clock step)
  // on handler as the real loop would.
  void Advance(platform::AppHandler& handler, uint32_t ms);

  const platform::Clock& clock() const override { return clock_; }
  platform::FakeClock& fake_clock() { return clock_; }
  void Quit(int exit_code) override {
    quit_requested_ = true;
    exit_code_ = exit_code;
  }
  void EnableClock(bool on) override;
  void EnableFrameTimer(bool on, platform::FrameTimerMode mode) override {
    frames_on_ = on;
    frame_mode_ = mode;
  }
  void ClientSize(int* width, int* height) const override {
    *width = width_;
    *height = height_;
  }
  render::ScreenPainter* painter() override { return nullptr; }
  void Present() override {}
  // Headless dialogs are answered by a script; a real window would wait for ever.
  bool PumpOnce() override { return false; }
  std::string ProgramFolder() const override { return program_folder_; }
  std::filesystem::path UserRecordPath() const override {
    return std::filesystem::path(program_folder_) / "user" / "Hoshin" / "Mizuto.ini";
  }
  std::filesystem::path LegacyRecordFolder() const override {
    return std::filesystem::path(program_folder_) / "user";
  }
  void ToggleMaximized() override { maximized_ = !maximized_; }
  void ToggleFullScreen() override { full_screen_ = !full_screen_; }
  bool full_screen() const { return full_screen_; }
  void SetBorderless(bool borderless) override { borderless_ = borderless; }
  bool borderless() const { return borderless_; }
  void SetTitle(const std::string& utf8_title) override { title_ = utf8_title; }
  const std::string& title() const { return title_; }
  void ShowSystemPointer(bool shown) override { system_pointer_ = shown; }
  bool system_pointer() const { return system_pointer_; }
  void Minimize() override { minimized_ = true; }
  void SetMaximized(bool maximized) override { maximized_ = maximized; }
  bool IsMaximized() const override { return maximized_; }
  void SetWindowRect(int left, int top, int width, int height) override {
    window_rect_ = {left, top, width, height};
  }
  void GetWindowRect(int* left, int* top, int* width, int* height) const override {
    *left = window_rect_[0];
    *top = window_rect_[1];
    *width = window_rect_[2];
    *height = window_rect_[3];
  }
  bool maximized() const { return maximized_; }
  bool minimized() const { return minimized_; }
  void ScreenSize(int* width, int* height) const override {
    *width = 1280;
    *height = 1024;
  }
  void set_program_folder(std::string folder) { program_folder_ = std::move(folder); }

  bool quit_requested() const { return quit_requested_; }
  int exit_code() const { return exit_code_; }
  bool clock_on() const { return clock_on_; }
  bool frames_on() const { return frames_on_; }
  platform::FrameTimerMode frame_mode() const { return frame_mode_; }

 private:
  platform::FakeClock clock_;
  std::string program_folder_;
  int width_;
  int height_;
  bool quit_requested_ = false;
  bool full_screen_ = false;
  bool system_pointer_ = true;
  bool borderless_ = false;
  std::string title_;
  bool maximized_ = false;
  std::array<int, 4> window_rect_{0, 0, 1024, 768};
  bool minimized_ = false;
  int exit_code_ = -1;
  bool clock_on_ = false;
  uint32_t next_clock_ms_ = 0;
  bool frames_on_ = false;
  platform::FrameTimerMode frame_mode_ = platform::FrameTimerMode::kIdle;
};

}  // namespace mizuto::testing
