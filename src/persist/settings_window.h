// Where the main window goes at start and the display warning, decided from the settings.
#pragma once

#include "persist/settings_codec.h"
#include "persist/settings_values.h"

namespace mizuto::persist {

inline constexpr const char* kDisplayWarningText =
    "The recommended resolution is 800x600 or 1024x768 with 65536 colors or true colors (16-bit "
    "or 32-bit color depth). You can use the fullscreen option in the display settings to choose "
    "the resolution.";

struct StartPlacement {
  // Play in a window: the window gets a sizeable border and `rect`.
  bool windowed = false;
  WindowRect rect;
  // Otherwise: maximised, or windowed with the taskbar showing.
  bool maximized = false;
};

// The window placement applied while the settings load. In window play the saved rectangle is
// used as it is, or re-centred and cut to the screen when the screen width has changed since
// PreviousRes. Outside window play an absent Maximize counts as false.
StartPlacement PlaceWindowAtStart(const Settings& settings, int screen_width, int screen_height);

// Read again once the device runs: here an absent Maximize counts as true.
bool MaximizeAfterDevice(const Settings& settings);

// The warning is due, unless the program starts in 3D or it was shown before, when the screen
// is narrower than 800 pixels or its colour depth is neither 16 nor 32 bits. The caller shows
// kDisplayWarningText (translated, information box, OK) and sets display.first_wrong_launch.
bool NeedsDisplayWarning(const Settings& settings, int screen_width, int color_depth);

}  // namespace mizuto::persist
