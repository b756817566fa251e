// One hidden window with its GL context for a whole benchmark run; vsync off so that frames are
// not paced by the screen.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace mizuto::bench {

inline std::unique_ptr<platform::Window> HiddenWindow(int width, int height, std::string* error) {
  platform::WindowOptions options;
  options.title = "bench";
  options.width = width;
  options.height = height;
  options.hidden = true;
  auto window = std::make_unique<platform::Window>(options);
  if (!window->Ok()) {
    *error = window->Error();
    return nullptr;
  }
  window->SetVsync(false);
  return window;
}

}  // namespace mizuto::bench
