// Xlib is reached the way SDL reaches it, at run time, so the program links no X library.
#include "platform/border_hints.h"

#include <SDL.h>

#include <cstring>

#include "platform/shared_library.h"

namespace mizuto::platform {

namespace {

using OpenDisplayFunction = void*(const char*);
using InternAtomFunction = unsigned long(void*, const char*, int);
using CloseDisplayFunction = int(void*);

}  // namespace

void PrepareBorderHints() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  const SharedLibrary xlib("libX11.so.6");
  auto* open_display = xlib.Find<OpenDisplayFunction>("XOpenDisplay");
  auto* intern_atom = xlib.Find<InternAtomFunction>("XInternAtom");
  auto* close_display = xlib.Find<CloseDisplayFunction>("XCloseDisplay");
  if (open_display == nullptr || intern_atom == nullptr || close_display == nullptr) return;
  // The display SDL uses ($DISPLAY); a name once made lives as long as the server.
  void* display = open_display(nullptr);
  if (display == nullptr) return;
  intern_atom(display, "_MOTIF_WM_HINTS", /*only_if_exists=*/0);
  close_display(display);
}

}  // namespace mizuto::platform
