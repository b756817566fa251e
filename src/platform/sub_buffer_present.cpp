// glXCopySubBufferMESA, looked up at run time so the program needs no GLX headers or library.
#include "platform/sub_buffer_present.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>
#include <string_view>

namespace mizuto::platform {

namespace {

constexpr std::string_view kExtension = "GLX_MESA_copy_sub_buffer";

// Walks the space-separated list token by token and compares whole names, so a name that is only a
// prefix of a listed one does not match; "GLX_A GLX_B" finds "GLX_B" on the second pass.
bool ListsExtension(const char* list, std::string_view name) {
  if (list == nullptr) return false;
  std::string_view rest(list);
  while (!rest.empty()) {
    const std::size_t end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

SubBufferPresent::SubBufferPresent(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (window == nullptr) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  // Any early return leaves copy_ null, so available() is false and Copy returns false.
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // A context made through EGL has no GLX drawable to copy from.
  using CurrentContext = void* (*)();
  const auto current =
      reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  if (current == nullptr || current() == nullptr) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  using QueryExtensions = const char* (*)(void* display, int screen);
  const auto query =
      reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (query == nullptr || !ListsExtension(query(info.info.x11.display, 0), kExtension)) return;
  display_ = info.info.x11.display;
  drawable_ = info.info.x11.window;
  // copy_ is set only after every check passed, and stays null if the lookup itself returns null.
  copy_ = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
#else
  (void)window;
#endif
}

bool SubBufferPresent::Copy(int x, int y, int width, int height, int drawable_height) const {
  if (copy_ == nullptr || width <= 0 || height <= 0) return false;
  // GLX counts rows from the bottom.
  copy_(display_, drawable_, x, drawable_height - y - height, width, height);
  return true;
}

}  // namespace mizuto::platform
