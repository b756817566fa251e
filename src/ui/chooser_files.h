// The file of a layout the chooser lists by name.
#pragma once

#include <filesystem>
#include <string>

namespace mizuto::ui {

// folder/name.lay; when that file does not exist, a file of the folder named name with the
// extension in another case ("name.LAY"), as copies from other systems come.
std::filesystem::path LayoutFilePath(const std::filesystem::path& folder, const std::string& name);

}  // namespace mizuto::ui
