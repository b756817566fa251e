/*
 * Lists each display SDL knows with a name, its desktop mode and every full-screen mode, and reads
 * a display's diagonal DPI, querying SDL afresh on each call.
 */
#include "platform/displays.h"

#include <SDL.h>

namespace mizuto::platform {

namespace {

// Depth collapses to two classes: 15 or 16 bits per pixel give 16, 24 or 32 give 32.
VideoMode ModeOf(const SDL_DisplayMode& m) {
  return {m.w, m.h, static_cast<int>(SDL_BITSPERPIXEL(m.format)) <= 16 ? 16 : 32};
}

}  // namespace

float DisplayDpi(int display) {
  float diagonal = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0;
  return diagonal;
}

std::vector<DisplayReport> ReportDisplays() {
  std::vector<DisplayReport> out;
  const int displays = SDL_GetNumVideoDisplays();
  for (int d = 0; d < displays; ++d) {
    DisplayReport report;
    const char* name = SDL_GetDisplayName(d);
    // A missing or empty name becomes a 1-based label, "Display 1" for index 0.
    report.name = name != nullptr && *name != '\0' ? name : "Display " + std::to_string(d + 1);
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(d, &mode) == 0) report.desktop = ModeOf(mode);
    const int modes = SDL_GetNumDisplayModes(d);
    for (int i = 0; i < modes; ++i) {
      if (SDL_GetDisplayMode(d, i, &mode) == 0) report.modes.push_back(ModeOf(mode));
    }
    out.push_back(std::move(report));
  }
  return out;
}

}  // namespace mizuto::platform
