// The game window with its OpenGL 3.3 core context.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace mizuto::platform {

struct WindowOptions {
  std::string title = "Mizuto Devozidu 20.00";
  int width = 1024;
  int height = 768;
  bool hidden = false;      // render tests draw without showing anything
  int multisample = 0;      // samples; 0 for none
  bool borderless = false;  // no system border or title bar
};

class Window {
 public:
  // Starts SDL's video subsystem when needed; on failure Error() says why.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool Ok() const { return window_ != nullptr && context_ != nullptr; }
  const std::string& Error() const { return error_; }

  // Deletes the GL context and makes a new one with the same attributes; every GL object of the
  // old one is gone. False, with Error(), when no new context could be made.
  bool RecreateContext();
  void Swap();
  void SetVsync(bool on);
  void SetTitle(const std::string& title);
  void SetBordered(bool bordered);
  bool Bordered() const;
  void SetSize(int width, int height);
  void Maximize();
  void Minimize();
  void Restore();
  bool IsMaximized() const;
  // Size of the drawable area in pixels.
  void DrawableSize(int* width, int* height) const;
  // Position of the window on the desktop.
  void Position(int* x, int* y) const;
  void SetPosition(int x, int y);
  SDL_Window* Native() const { return window_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::string error_;
};

}  // namespace mizuto::platform
