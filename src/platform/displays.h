// The displays of the machine and their full-screen modes, as SDL reports them.
#pragma once

#include <vector>

#include "platform/video_devices.h"

namespace mizuto::platform {

// Needs SDL's video subsystem (a window exists).
std::vector<DisplayReport> ReportDisplays();

// The diagonal dots per inch of a display as SDL measures them; 0 when it cannot say.
float DisplayDpi(int display);

}  // namespace mizuto::platform
