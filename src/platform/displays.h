// The displays of the machine and their full-screen modes, as SDL reports them.
#pragma once

#include <vector>

#include "platform/video_devices.h"

namespace mizuto::platform {

// Needs SDL's video subsystem (a window exists).
std::vector<DisplayReport> ReportDisplays();

}  // namespace mizuto::platform
