// The real host: an SDL window with its GL context, the message loop and the system clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/host.h"
#include "platform/audio_output.h"
#include "platform/sub_buffer_present.h"
#include "platform/window.h"

namespace mizuto::app {

class SdlHost final : public FormHost {
 public:
  explicit SdlHost(const platform::WindowOptions& options);
  ~SdlHost() override;

  // Connects the message loop to handler, so modal windows can pump it before Run().
  void Attach(platform::AppHandler& handler);
  // Runs the message loop until Quit(); returns the exit code.
  int Run();

  const platform::Clock& clock() const override { return clock_; }
  void Quit(int exit_code) override;
  void EnableClock(bool on) override;
  void EnableFrameTimer(bool on, platform::FrameTimerMode mode) override;
  void ClientSize(int* width, int* height) const override;
  render::ScreenPainter* painter() override { return painter_.get(); }
  std::string GraphicsError() const override { return error_; }
  void ShowSystemMessage(platform::SystemMessageKind kind, const std::string& title,
                         const std::string& utf8_text) override {
    platform::ShowSystemMessage(kind, title, utf8_text);
  }
  void Present() override;
  void SetVsync(bool on) override {
    if (painter_) window_->SetVsync(on);
  }
  bool PumpOnce() override { return loop_ && loop_->RunOnce(); }
  platform::ProgramPlaces Places() const override;
  std::filesystem::path UserRecordPath() const override;
  std::filesystem::path LegacyRecordFolder() const override;
  void ScreenSize(int* width, int* height) const override;
  int ScreenColorDepth() const override;
  int DesktopScalePercent() const override;
  bool OpenAudio(AudioRender render, std::string* error) override;
  void CloseAudio() override { audio_.Close(); }
  void WakeMainThread() override { platform::PostWake(); }
  std::vector<platform::DisplayReport> Displays() const override;
  int MostSamples() const override;
  bool SetDisplay(int adapter, bool windowed, const platform::VideoMode& mode,
                  int samples) override;
  bool RecreateGraphics() override;
  void ToggleMaximized() override;
  void ToggleFullScreen() override;
  bool IsFullScreen() const override;
  void SetBorderless(bool borderless) override { window_->SetBordered(!borderless); }
  void SetTitle(const std::string& utf8_title) override { window_->SetTitle(utf8_title); }
  void ShowSystemPointer(bool shown) override;
  void Minimize() override { window_->Minimize(); }
  void SetMaximized(bool maximized) override;
  bool IsMaximized() const override { return window_->IsMaximized(); }
  void SetWindowRect(int left, int top, int width, int height) override;
  void GetWindowRect(int* left, int* top, int* width, int* height) const override;
  platform::Window& window() { return *window_; }

 private:
  void FindPartPresent();
  // The shortest time between frames: the display's refresh.
  std::uint32_t FrameIntervalMs() const;
  platform::AudioOutput audio_;
  platform::SystemClock clock_;
  std::unique_ptr<platform::Window> window_;
  std::unique_ptr<render::ScreenPainter> painter_;
  // Frames that drew only a part show only that part; null where that cannot be done.
  std::unique_ptr<platform::SubBufferPresent> part_present_;
  std::unique_ptr<platform::MainLoop> loop_;
  // Timer requests made before Run() are remembered and applied when the loop starts.
  bool clock_on_ = false;
  bool frames_on_ = false;
  platform::FrameTimerMode frame_mode_ = platform::FrameTimerMode::kIdle;
  int pending_exit_ = -1;
  std::string error_;
};

}  // namespace mizuto::app
