// What the main form needs from the program around it: time, timers, the screen, quitting.
// The real program runs it in an SDL window; tests run it headless with a fake clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/main_loop.h"
#include "platform/program_folder.h"
#include "platform/system_message_box.h"
#include "platform/video_devices.h"
#include "render/screen_painter.h"

namespace mizuto::app {

class FormHost {
 public:
  virtual ~FormHost() = default;
  virtual const platform::Clock& clock() const = 0;
  // Ends the message loop; the program exits with exit_code.
  virtual void Quit(int exit_code) = 0;
  virtual void EnableClock(bool on) = 0;
  virtual void EnableFrameTimer(bool on, platform::FrameTimerMode mode) = 0;
  // Size of the game surface in pixels.
  virtual void ClientSize(int* width, int* height) const = 0;
  // The screen painter, or null when nothing is drawn (headless).
  virtual render::ScreenPainter* painter() = 0;
  // Why the window or its OpenGL context could not be made; empty when they are ready.
  virtual std::string GraphicsError() const = 0;
  // The system's own box, for what must be said without a game surface to draw it on.
  virtual void ShowSystemMessage(platform::SystemMessageKind kind, const std::string& title,
                                 const std::string& utf8_text) = 0;
  // Shows the frame drawn since the last call.
  virtual void Present() = 0;
  // "Vertical Synchronization": Present waits for the screen's refresh.
  virtual void SetVsync(bool on) = 0;
  // One turn of the message loop for a modal window; false when the program must stop waiting.
  virtual bool PumpOnce() = 0;
  // Where the program's content lies and where the player's files go.
  virtual platform::ProgramPlaces Places() const = 0;
  // The per-user record file and the folder of the old player file it may migrate from.
  virtual std::filesystem::path UserRecordPath() const = 0;
  virtual std::filesystem::path LegacyRecordFolder() const = 0;
  // The caption bar's buttons and the window placement kept in the settings.
  virtual void ToggleMaximized() = 0;
  // Alt+Enter: the window fills the screen without borders, or returns to its place.
  virtual void ToggleFullScreen() = 0;
  virtual bool IsFullScreen() const = 0;
  // Outside window play the game draws its own caption, so the system must add none; in window
  // play the system's border and title bar take its place.
  virtual void SetBorderless(bool borderless) = 0;
  // The system's title of the window, in UTF-8.
  virtual void SetTitle(const std::string& utf8_title) = 0;
  // Hidden while the program draws its own pointer.
  virtual void ShowSystemPointer(bool shown) = 0;
  virtual void Minimize() = 0;
  virtual void SetMaximized(bool maximized) = 0;
  virtual bool IsMaximized() const = 0;
  virtual void SetWindowRect(int left, int top, int width, int height) = 0;
  virtual void GetWindowRect(int* left, int* top, int* width, int* height) const = 0;
  // Size of the desktop, for the window placement rules.
  virtual void ScreenSize(int* width, int* height) const = 0;
  // Bits of storage per pixel of the desktop (a 24-bit true-colour X screen counts 32).
  virtual int ScreenColorDepth() const = 0;
  // The desktop's scale for what the game draws of its own (bars, menus, windows), rounded
  // to 100, 150 or 200 percent.
  virtual int DesktopScalePercent() const = 0;
  // The sound device, pulling `frames` stereo frames from `render` on its own thread. False,
  // with `error`, when the machine has none.
  using AudioRender = std::function<void(std::int16_t* out, int frames)>;
  virtual bool OpenAudio(AudioRender render, std::string* error) = 0;
  virtual void CloseAudio() = 0;
  // Any thread: the main thread's OnWake runs soon.
  virtual void WakeMainThread() = 0;

  // ---- the display settings
  // The displays and their modes; empty without a screen.
  virtual std::vector<platform::DisplayReport> Displays() const = 0;
  // The most samples the drawing takes for multisampling (0 or 1: none).
  virtual int MostSamples() const = 0;
  // The window on display `adapter`: full screen in `mode`, or a desktop window; drawn with
  // `samples`. False when that cannot be set; the window then stays a desktop window.
  virtual bool SetDisplay(int adapter, bool windowed, const platform::VideoMode& mode,
                          int samples) = 0;
  // Deletes the GL context and makes a new one: every GL object must have been released
  // before, and is made again after. False when no context could be made.
  virtual bool RecreateGraphics() = 0;
};

}  // namespace mizuto::app
