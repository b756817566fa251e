// Finding the files of the settings by name without regard to case: older copies may differ in
// case.
#pragma once

#include <filesystem>
#include <string_view>

namespace mizuto::persist {

// `folder` / `relative` ("Themes/Default.txt"), each part matched without regard to case when
// the exact name does not exist, the player's copy first (content_roots.h). Returns the
// exact-case path in `folder` when nothing matches.
std::filesystem::path FindPathNoCase(const std::filesystem::path& folder,
                                     std::string_view relative);

}  // namespace mizuto::persist
