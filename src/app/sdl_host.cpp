// SDL host: window + GL context + message loop.
#include "app/sdl_host.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/displays.h"
#include "platform/program_folder.h"
#include "platform/user_record.h"
#include "render/device_info.h"
#include "ui/interface_scale.h"

namespace mizuto::app {

// Failures are kept in error_ rather than thrown: without a window no painter is made, and a
// failed GL set-up leaves the painter null.
SdlHost::SdlHost(const platform::WindowOptions& options) {
  window_ = std::make_unique<platform::Window>(options);
  if (!window_->Ok()) {
    error_ = window_->Error();
    return;
  }
  painter_ = std::make_unique<render::ScreenPainter>();
  std::string gl_error;
  if (!painter_->Init(&gl_error)) {
    error_ = "OpenGL set-up failed: " + gl_error;
    painter_.reset();
    return;
  }
  // A still game redraws only what changed, such as the clock on the status bar.
  painter_->UseCanvas();
  FindPartPresent();
}

void SdlHost::FindPartPresent() {
  // Only the software renderer: its swap is a copy without waiting for the refresh, which a
  // copied part matches; a graphics card's swap may flip buffers and wait for the refresh.
  part_present_.reset();
  if (render::CurrentContextIsSoftware()) {
    part_present_ = std::make_unique<platform::SubBufferPresent>(window_->Native());
    // Without the sub-buffer copy the pointer is null, and Present swaps the whole frame.
    if (!part_present_->available()) part_present_.reset();
  }
}

SdlHost::~SdlHost() {
  // GL objects go before their context, the context before SDL itself.
  loop_.reset();
  painter_.reset();
  window_.reset();
  SDL_Quit();
}

// Builds the loop with the clock and frame settings recorded so far, so EnableClock and
// EnableFrameTimer calls made before attaching still take effect; Run needs it first.
void SdlHost::Attach(platform::AppHandler& handler) {
  loop_ = std::make_unique<platform::MainLoop>(clock_, handler);
  loop_->EnableClock(clock_on_);
  loop_->EnableFrameTimer(frames_on_, frame_mode_);
  loop_->SetFrameInterval(FrameIntervalMs());
}

std::uint32_t SdlHost::FrameIntervalMs() const {
  // A display that does not say its refresh (a virtual one) is taken for 60 Hz.
  constexpr int kUsualRefresh = 60;
  SDL_DisplayMode mode{};
  const bool known = window_->Ok() && SDL_GetWindowDisplayMode(window_->Native(), &mode) == 0 &&
                     mode.refresh_rate > 0;
  // Integer division rounds down: 60 Hz gives 16 ms, 75 Hz gives 13 ms, 144 Hz gives 6 ms.
  return static_cast<std::uint32_t>(1000 / (known ? mode.refresh_rate : kUsualRefresh));
}

int SdlHost::Run() {
  // Without Attach there is no loop and the status is 1; an exit asked for before Attach is
  // returned without running.
  if (!loop_) return 1;
  if (pending_exit_ >= 0) return pending_exit_;
  const int code = loop_->Run();
  // The frame timer is stopped once the loop has returned.
  loop_->EnableFrameTimer(false, frame_mode_);
  return code;
}

void SdlHost::Quit(int exit_code) {
  if (loop_) {
    loop_->Quit(exit_code);
  } else {
    // Kept for Run, since no loop exists yet to stop.
    pending_exit_ = exit_code;
  }
}

void SdlHost::EnableClock(bool on) {
  clock_on_ = on;
  if (loop_) loop_->EnableClock(on);
}

void SdlHost::EnableFrameTimer(bool on, platform::FrameTimerMode mode) {
  frames_on_ = on;
  frame_mode_ = mode;
  if (loop_) loop_->EnableFrameTimer(on, mode);
}

void SdlHost::ClientSize(int* width, int* height) const {
  *width = 0;
  *height = 0;
  // Both sizes stay 0 when the window failed.
  if (window_->Ok()) window_->DrawableSize(width, height);
}

void SdlHost::Present() {
  if (!painter_) return;
  const std::optional<ui::Rect> part = painter_->part();
  // The part route is taken only when the painter reports a changed part and the sub-buffer copy
  // exists.
  if (part && part_present_) {
    painter_->FinishFrame(/*part_only=*/true);
    // Nothing moved by a pixel: the window already shows this frame.
    if (part->Empty()) return;
    int width = 0;
    int height = 0;
    window_->DrawableSize(&width, &height);
    // If the copy fails the code falls through to a full finish and swap.
    if (part_present_->Copy(part->x, part->y, part->width, part->height, height)) return;
  }
  painter_->FinishFrame();
  window_->Swap();
}

platform::ProgramPlaces SdlHost::Places() const {
  return platform::FindProgramPlaces();
}

std::filesystem::path SdlHost::UserRecordPath() const {
  return platform::UserRecord::DefaultPath();
}

std::filesystem::path SdlHost::LegacyRecordFolder() const {
  return platform::UserRecord::ConfigFolder();
}

void SdlHost::ScreenSize(int* width, int* height) const {
  SDL_DisplayMode mode{};
  // Uses the desktop mode of display 0; if SDL cannot report it, the window's drawable size is
  // used.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  } else {
    window_->DrawableSize(width, height);
  }
}

bool SdlHost::OpenAudio(AudioRender render, std::string* error) {
  if (audio_.Open(std::move(render))) return true;
  if (error) *error = audio_.error();
  return false;
}

int SdlHost::DesktopScalePercent() const {
  const int display = SDL_GetWindowDisplayIndex(window_->Native());
  return ui::DesktopScalePercent(std::getenv("GDK_SCALE"),
                                 platform::DisplayDpi(display < 0 ? 0 : display));
}

int SdlHost::ScreenColorDepth() const {
  SDL_DisplayMode mode{};
  // 32 is assumed when the mode cannot be read; otherwise bytes per pixel times 8, so 4 bytes
  // gives 32.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 32;
  return static_cast<int>(SDL_BYTESPERPIXEL(mode.format)) * 8;
}

void SdlHost::SetMaximized(bool maximized) {
  if (maximized) {
    window_->Maximize();
  } else if (window_->IsMaximized()) {
    window_->Restore();
  }
}

void SdlHost::SetWindowRect(int left, int top, int width, int height) {
  window_->SetSize(width, height);
  window_->SetPosition(left, top);
}

void SdlHost::GetWindowRect(int* left, int* top, int* width, int* height) const {
  window_->Position(left, top);
  // The size here is the window's, not the drawable size ClientSize reports.
  SDL_GetWindowSize(window_->Native(), width, height);
}

void SdlHost::ToggleMaximized() {
  if (window_->IsMaximized()) {
    window_->Restore();
  } else {
    window_->Maximize();
  }
}

void SdlHost::ShowSystemPointer(bool shown) {
  SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlHost::IsFullScreen() const {
  return (SDL_GetWindowFlags(window_->Native()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlHost::ToggleFullScreen() {
  SDL_Window* window = window_->Native();
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Switches between desktop full screen and windowed.
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<platform::DisplayReport> SdlHost::Displays() const {
  return platform::ReportDisplays();
}

int SdlHost::MostSamples() const {
  // The GL query needs the painter's context, so without a painter the answer is 0.
  if (!painter_) return 0;
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  return most;
}

bool SdlHost::SetDisplay(int adapter, bool windowed, const platform::VideoMode& mode, int samples) {
  SDL_Window* window = window_->Native();
  // The sample count is applied before either branch, windowed or not.
  if (painter_) painter_->SetSamples(samples);
  if (windowed) {
    SDL_SetWindowFullscreen(window, 0);
    // The window is moved, centred, only when it sits on another display.
    if (adapter != SDL_GetWindowDisplayIndex(window)) {
      SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(adapter),
                            SDL_WINDOWPOS_CENTERED_DISPLAY(adapter));
    }
    return true;
  }
  // The mode must be one the display has, at the depth asked for.
  bool found = false;
  SDL_DisplayMode chosen{};
  const int modes = SDL_GetNumDisplayModes(adapter);
  for (int i = 0; i < modes && !found; ++i) {
    SDL_DisplayMode m{};
    if (SDL_GetDisplayMode(adapter, i, &m) != 0 || m.w != mode.width || m.h != mode.height) {
      continue;
    }
    // Modes of 16 bits or fewer count as 16, all others as 32: a 24-bit mode matches a request for
    // 32.
    const int bits = static_cast<int>(SDL_BITSPERPIXEL(m.format)) <= 16 ? 16 : 32;
    if (bits == mode.bits) {
      chosen = m;
      found = true;
    }
  }
  if (found) {
    // The window takes the mode's size at the display's corner, also where no window manager
    // would make it fill the screen.
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(adapter, &bounds);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, mode.width, mode.height);
    found = SDL_SetWindowDisplayMode(window, &chosen) == 0 &&
            SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
  }
  // On any failure the window is left windowed.
  if (!found) SDL_SetWindowFullscreen(window, 0);
  return found;
}

bool SdlHost::RecreateGraphics() {
  // The sample count is read before the old painter goes, to give it to the new one.
  const int samples = painter_ ? painter_->samples() : 0;
  // The painter's GL objects go before the context is recreated.
  painter_.reset();
  if (!window_->RecreateContext()) {
    error_ = window_->Error();
    return false;
  }
  auto painter = std::make_unique<render::ScreenPainter>();
  std::string gl_error;
  if (!painter->Init(&gl_error)) {
    error_ = "OpenGL set-up failed: " + gl_error;
    // On failure painter_ stays null, so Present draws nothing and MostSamples gives 0.
    return false;
  }
  painter->UseCanvas();
  painter->SetSamples(samples);
  painter_ = std::move(painter);
  FindPartPresent();
  return true;
}

}  // namespace mizuto::app
