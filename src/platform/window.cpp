// SDL window with an OpenGL 3.3 core context; epoxy resolves the GL entry points.
#include "platform/window.h"

#include <SDL.h>

#include "platform/border_hints.h"

namespace mizuto::platform {

// Each failure stops construction early with error_ set and the later handles still null, so Ok()
// is false. When context creation fails the window stays, and the destructor destroys it.
Window::Window(const WindowOptions& options) {
  // With this hint at "0", closing the last window does not post a quit event by itself.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The video subsystem is started only when it is not running yet; SDL_InitSubSystem returns 0 on
  // success.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error_ = std::string("Cannot start the video subsystem: ") + SDL_GetError();
    return;
  }
  // SDL reads these attributes when the window and its context are made, so they are set first.
  // They stay set afterwards, so RecreateContext gets a context with the same ones.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // multisample 0 asks for no multisample buffer; 4 asks for one buffer with 4 samples.
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.multisample > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.multisample);

  // The border hints are prepared before the window exists, as SetBordered does before it removes
  // the border.
  if (options.borderless) PrepareBorderHints();
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    error_ = std::string("Cannot create the window: ") + SDL_GetError();
    return;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Interval 1 waits for the display refresh on each Swap; SetVsync switches it.
  SDL_GL_SetSwapInterval(1);
}

bool Window::RecreateContext() {
  if (!window_) return false;
  // The context is released from the window before it is deleted, so no deleted context stays
  // current.
  SDL_GL_MakeCurrent(window_, nullptr);
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("Cannot create an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  return true;
}

// The context is deleted before the window it was made for.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::Swap() {
  SDL_GL_SwapWindow(window_);
}

void Window::SetVsync(bool on) {
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(window_, title.c_str());
}

void Window::SetBordered(bool bordered) {
  if (!bordered) PrepareBorderHints();
  SDL_SetWindowBordered(window_, bordered ? SDL_TRUE : SDL_FALSE);
}

// Read back from SDL's window flags, so it also reflects border changes made outside SetBordered.
bool Window::Bordered() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_BORDERLESS) == 0;
}

void Window::SetSize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
}

void Window::Maximize() {
  SDL_MaximizeWindow(window_);
}

void Window::Minimize() {
  SDL_MinimizeWindow(window_);
}

void Window::Restore() {
  SDL_RestoreWindow(window_);
}

bool Window::IsMaximized() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

// With SDL_WINDOW_ALLOW_HIGHDPI the drawable can be larger in pixels than the window size given to
// SetSize.
void Window::DrawableSize(int* width, int* height) const {
  SDL_GL_GetDrawableSize(window_, width, height);
}

void Window::Position(int* x, int* y) const {
  SDL_GetWindowPosition(window_, x, y);
}

void Window::SetPosition(int x, int y) {
  SDL_SetWindowPosition(window_, x, y);
}

}  // namespace mizuto::platform
