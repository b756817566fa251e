// Programs of the desktop the game hands a task to.
#pragma once

#include <string>
#include <vector>

namespace mizuto::platform {

// The desktop's volume control programs, in the order they are tried.
const std::vector<std::string>& VolumeControlPrograms();

// Starts the first volume control found on the PATH, detached; false when there is none.
bool StartVolumeControl();

}  // namespace mizuto::platform
