// Case-insensitive lookup of a relative path, one part at a time.
#include "persist/settings_paths.h"

#include "persist/content_roots.h"
#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// Builds the path one part at a time. While every part so far exists, an exact name is used when
// present. Otherwise the folder is scanned for a name equal to the part ignoring case, and the
// name as found on disk is taken. Once a part matches nothing, matching stays false and the
// remaining parts are appended as given, so the result then does not exist.
std::filesystem::path FindInFolder(const std::filesystem::path& folder, std::string_view relative) {
  std::filesystem::path found = folder;
  bool matching = true;
  for (const auto& part : std::filesystem::path(relative)) {
    std::error_code error;
    std::filesystem::path next = found / part;
    // An error from exists counts as absent. An error while listing the folder ends the scan as no
    // match.
    if (matching && !std::filesystem::exists(next, error)) {
      matching = false;
      std::filesystem::directory_iterator it(found, error);
      for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (EqualsNoCase(it->path().filename().string(), part.string())) {
          next = it->path();
          matching = true;
          break;
        }
      }
    }
    found = std::move(next);
  }
  return found;
}

}  // namespace

// The player's copy is returned only when it exists. Otherwise the program folder's result is
// returned even if it does not exist.
std::filesystem::path FindPathNoCase(const std::filesystem::path& folder,
                                     std::string_view relative) {
  // The player's copy stands in front of the program's own.
  if (const std::filesystem::path twin = UserTwin(folder); !twin.empty()) {
    std::filesystem::path found = FindInFolder(twin, relative);
    std::error_code error;
    if (std::filesystem::exists(found, error)) return found;
  }
  return FindInFolder(folder, relative);
}

}  // namespace mizuto::persist
