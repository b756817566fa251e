// The folder of the executable, where every content folder lives.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::platform {

// The executable's folder with a trailing separator ("/opt/mizuto/").
std::string ExecutableFolder();

// Makes `folder` the current directory; false when it cannot be entered.
bool EnterFolder(const std::string& folder);

}  // namespace mizuto::platform
