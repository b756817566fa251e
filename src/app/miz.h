// The main form TMz: owns the game state for the whole run and coordinates the modules.
// Its procedures keep their names; each hands its work to the module that owns it.
#pragma once

#include <optional>
#include <string>

#include "app/host.h"
#include "app/splash.h"
#include "core/game_mode.h"
#include "platform/app_handler.h"
#include "render/screen_texture.h"

namespace mizuto::app {

inline constexpr const char* kApplicationTitle = "Mizuto Devozidu 20.00";

class TMz final : public platform::AppHandler {
 public:
  explicit TMz(Host& host);
  ~TMz() override;
  TMz(const TMz&) = delete;
  TMz& operator=(const TMz&) = delete;

  // Creation event: the form exists, nothing is loaded yet.
  void CreateDX();
  // First paint performs the start-up once.
  void FormPaint();
  // The Exit command; the window's close button and Esc lead here.
  void RequestClose();
  // Close event: stops the timers and ends the run with exit status 0.
  void FormClose();

  core::GameMode game_mode() const { return game_mode_; }
  bool started() const { return started_; }
  uint64_t frames_drawn() const { return frames_drawn_; }
  uint64_t clock_ticks() const { return clock_ticks_; }

  // platform::AppHandler
  void OnClockTick() override;
  void OnFrame() override;
  void OnPaint() override { FormPaint(); }
  void OnCloseRequest() override { RequestClose(); }
  void OnResize(int width, int height) override;

 private:
  void Render();

  Host& host_;
  core::GameMode game_mode_ = core::GameMode::kStartUp;
  bool started_ = false;
  bool closing_ = false;
  uint64_t frames_drawn_ = 0;
  uint64_t clock_ticks_ = 0;
  Splash splash_;
  render::ScreenTexture splash_texture_;
  int splash_revision_ = -1;
};

}  // namespace mizuto::app
