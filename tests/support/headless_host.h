// A host without a window: a fake clock that tests advance, timers fired by hand.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/host.h"
#include "platform/app_handler.h"

namespace mizuto::testing {

class HeadlessHost final : public app::FormHost {
 public:
  HeadlessHost(int width = 1024, int height = 768) : width_(width), height_(height) {}

  // Moves time forward by ms, firing the 50 ms clock on handler as the real loop would (beats
  // the handler rests through are skipped) and, when the frame timer is on, one frame after
  // each beat when the handler has one due.
  void Advance(platform::AppHandler& handler, uint32_t ms);
  // Clock ticks fired and beats rested through, since the start.
  std::uint64_t ticks_fired() const { return ticks_fired_; }
  std::uint64_t beats_rested() const { return beats_rested_; }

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
  // Headless by default; a render test lends the painter of its own GL context.
  render::ScreenPainter* painter() override { return painter_; }
  void set_painter(render::ScreenPainter* painter) { painter_ = painter; }
  std::string GraphicsError() const override { return graphics_error_; }
  void set_graphics_error(std::string error) { graphics_error_ = std::move(error); }
  void ShowSystemMessage(platform::SystemMessageKind, const std::string& title,
                         const std::string& utf8_text) override {
    system_messages_.push_back(title + "|" + utf8_text);
  }
  const std::vector<std::string>& system_messages() const { return system_messages_; }
  void Present() override {}
  void SetVsync(bool on) override { vsync_ = on; }
  bool vsync() const { return vsync_; }
  // Headless dialogs are answered by a script; a real window would wait for ever.
  bool PumpOnce() override { return false; }
  platform::ProgramPlaces Places() const override {
    return places_ ? *places_
                   : platform::ProgramPlaces{program_folder_, program_folder_, program_folder_};
  }
  // The player's configuration folder: in the program folder, or the player's folder when
  // the program runs installed.
  std::filesystem::path UserRecordPath() const override {
    return LegacyRecordFolder() / "Hoshin" / "Mizuto.ini";
  }
  std::filesystem::path LegacyRecordFolder() const override {
    return std::filesystem::path(places_ ? places_->user : program_folder_) / "user";
  }
  void ToggleMaximized() override { maximized_ = !maximized_; }
  void ToggleFullScreen() override { full_screen_ = !full_screen_; }
  bool full_screen() const { return full_screen_; }
  bool IsFullScreen() const override { return full_screen_; }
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
  // The sound device of a test: samples are rendered as time advances and kept until taken.
  bool OpenAudio(AudioRender render, std::string* error) override {
    if (!audio_device_) {
      if (error) *error = "no sound device in this test";
      return false;
    }
    audio_render_ = std::move(render);
    audio_frames_ = static_cast<std::uint64_t>(clock_.TickCount()) * 441 / 10;
    return true;
  }
  void CloseAudio() override { audio_render_ = nullptr; }
  void WakeMainThread() override {}
  // The displays a test offers; a mode is set only when it is among them and not refused.
  std::vector<platform::DisplayReport> Displays() const override { return displays_; }
  void set_displays(std::vector<platform::DisplayReport> displays) {
    displays_ = std::move(displays);
  }
  int MostSamples() const override { return most_samples_; }
  void set_most_samples(int most) { most_samples_ = most; }
  bool SetDisplay(int adapter, bool windowed, const platform::VideoMode& mode,
                  int samples) override;
  // The mode a test's display refuses, as a driver may.
  void refuse_mode(platform::VideoMode mode) { refused_mode_ = mode; }
  int display() const { return display_; }
  const platform::VideoMode& display_mode() const { return display_mode_; }
  int samples() const { return samples_; }
  // A render test's context is made again by its hook, which lends the new painter.
  bool RecreateGraphics() override;
  std::function<render::ScreenPainter*()> recreate_graphics;
  int graphics_recreated() const { return graphics_recreated_; }
  void set_audio_device(bool present) { audio_device_ = present; }
  bool audio_open() const { return audio_render_ != nullptr; }
  // The stereo samples rendered since the last call.
  std::vector<std::int16_t> TakeAudio() { return std::exchange(audio_, {}); }
  void ScreenSize(int* width, int* height) const override {
    *width = screen_width_;
    *height = screen_height_;
  }
  int ScreenColorDepth() const override { return screen_depth_; }
  int DesktopScalePercent() const override { return desktop_scale_; }
  void set_desktop_scale(int percent) { desktop_scale_ = percent; }
  void set_screen(int width, int height, int depth) {
    screen_width_ = width;
    screen_height_ = height;
    screen_depth_ = depth;
  }
  void set_program_folder(std::string folder) { program_folder_ = std::move(folder); }
  // An installed program: content, the player's folder and the libraries apart.
  void set_places(platform::ProgramPlaces places) { places_ = std::move(places); }

  bool quit_requested() const { return quit_requested_; }
  int exit_code() const { return exit_code_; }
  bool clock_on() const { return clock_on_; }
  bool frames_on() const { return frames_on_; }
  platform::FrameTimerMode frame_mode() const { return frame_mode_; }

 private:
  // Renders the samples of the time the clock has moved since the last call.
  void RenderAudio();
  // A beat of the clock: the tick unless the handler rests, then a frame if one is due.
  void Beat(platform::AppHandler& handler);

  platform::FakeClock clock_;
  std::vector<platform::DisplayReport> displays_;
  int most_samples_ = 0;
  platform::VideoMode refused_mode_{-1, -1, -1};
  int display_ = 0;
  platform::VideoMode display_mode_;
  int samples_ = 0;
  int graphics_recreated_ = 0;
  bool audio_device_ = true;
  AudioRender audio_render_;
  std::vector<std::int16_t> audio_;
  std::uint64_t audio_frames_ = 0;  // rendered since the clock's start
  std::string graphics_error_;
  bool vsync_ = true;
  int screen_width_ = 1280;
  int screen_height_ = 1024;
  int screen_depth_ = 32;
  int desktop_scale_ = 100;
  std::vector<std::string> system_messages_;
  render::ScreenPainter* painter_ = nullptr;
  std::string program_folder_;
  std::optional<platform::ProgramPlaces> places_;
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
  uint32_t last_beat_ms_ = 0;
  std::uint64_t ticks_fired_ = 0;
  std::uint64_t beats_rested_ = 0;
  bool frames_on_ = false;
  platform::FrameTimerMode frame_mode_ = platform::FrameTimerMode::kIdle;
};

}  // namespace mizuto::testing
