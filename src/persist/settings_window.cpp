// Window placement at start and the display warning check.
#include "persist/settings_window.h"

#include <algorithm>

namespace mizuto::persist {

StartPlacement PlaceWindowAtStart(const Settings& settings, int screen_width, int screen_height) {
  StartPlacement placement;
  // Outside window play the rectangle is ignored and only Maximize matters.
  if (!settings.flags[MenuFlag::kWindowed]) {
    placement.maximized = settings.window.maximize.value_or(false);
    return placement;
  }
  placement.windowed = true;
  const WindowSettings& window = settings.window;
  placement.rect = {window.left, window.top, window.width, window.height};
  // Only a change of width triggers re-centring. For example, with a 1024x768 screen, a saved
  // 800x576 window and PreviousRes 800, the window goes to left 112, top 96, size 800x576.
  if (screen_width != window.previous_res) {
    placement.rect.left = std::max(0, (screen_width - window.width) / 2);
    placement.rect.top = std::max(0, (screen_height - window.height) / 2);
    placement.rect.width = std::min(screen_width, window.width);
    placement.rect.height = std::min(screen_height, window.height);
  }
  return placement;
}

bool MaximizeAfterDevice(const Settings& settings) {
  // Unlike PlaceWindowAtStart, an absent value here means maximise.
  return settings.window.maximize.value_or(true);
}

bool NeedsDisplayWarning(const Settings& settings, int screen_width, int color_depth) {
  if (settings.view3d.go_3d || settings.display.first_wrong_launch) return false;
  // A 1024-wide screen at 24 bits gives true, while an 800-wide screen at 16 bits gives false.
  return screen_width < 800 || (color_depth != 16 && color_depth != 32);
}

}  // namespace mizuto::persist
