// Photographs a window of the program under test straight from the X server.
#pragma once

#include <filesystem>

#include "support/x_display.h"
#include "ui/picture.h"

namespace mizuto::testing {

// The window's pixels as the screen shows them; empty when it is not viewable.
ui::Picture CaptureWindow(WindowId window);
// Writes the picture as PNG for people to look at after a run; false on failure.
bool SavePicture(const ui::Picture& picture, const std::filesystem::path& path);

}  // namespace mizuto::testing
