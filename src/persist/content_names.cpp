// Captions, sorting, plain-name checks and folder listings of the content folders.
#include "persist/content_names.h"

#include <algorithm>
#include <system_error>

#include "persist/content_roots.h"
#include "persist/ini_value.h"
#include "persist/settings_paths.h"

namespace mizuto::persist {

std::string CaptionWithoutExtension(std::string_view file_name) {
  // Always drops four characters, whatever the extension; a name of four characters or fewer gives
  // "".
  return std::string(file_name.substr(0, file_name.size() > 4 ? file_name.size() - 4 : 0));
}

std::string CaptionUpToFirstDot(std::string_view file_name) {
  // With no dot, find returns npos and the whole name is kept; ".hidden" gives "".
  return std::string(file_name.substr(0, file_name.find('.')));
}

bool HasExtension(std::string_view file_name, std::string_view extension) {
  // A substring test: "song.mod.ogg" matches both ".mod" and ".ogg", so callers depend on which
  // extension they test first.
  return LowerAscii(file_name).find(LowerAscii(extension)) != std::string::npos;
}

void SortNoCase(std::vector<std::string>& names) {
  // stable_sort keeps "Arena" and "arena" in their input order; each comparison lower-cases both
  // names.
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return LowerAscii(a) < LowerAscii(b);
  });
}

bool IsPlainName(std::string_view name) {
  // Rejecting "/", "\", "." and ".." means joining the name to a folder cannot climb out of it or
  // into a sub-folder; bytes below space are refused too.
  if (name.empty() || name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' ';
  });
}

namespace {

std::vector<std::string> EntriesIn(const std::filesystem::path& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // An error opening or advancing the iterator ends the loop with whatever was gathered. An entry
  // whose type cannot be read fails both tests and is skipped.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    std::error_code kind_error;
    const bool is_folder = it->is_directory(kind_error);
    const bool is_file = it->is_regular_file(kind_error);
    if (folders ? is_folder : is_file) names.push_back(it->path().filename().string());
  }
  return names;
}

// The entries of the program's folder and of the player's twin of it, each name once.
std::vector<std::string> MergedEntriesIn(const std::filesystem::path& folder, bool folders) {
  const std::filesystem::path twin = UserTwin(folder);
  if (twin.empty()) return EntriesIn(folder, folders);
  // The twin's entries come first, so when both folders hold a name that differs only by case, the
  // player's spelling is kept.
  std::vector<std::string> names = EntriesIn(twin, folders);
  for (std::string& name : EntriesIn(folder, folders)) {
    // Each program entry is checked against the whole list so far, which costs time quadratic in
    // the folder size.
    const bool known = std::any_of(names.begin(), names.end(), [&name](const std::string& other) {
      return EqualsNoCase(other, name);
    });
    if (!known) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  return MergedEntriesIn(folder, false);
}

std::vector<std::string> FoldersIn(const std::filesystem::path& folder) {
  return MergedEntriesIn(folder, true);
}

std::filesystem::path ExistingFile(const std::filesystem::path& folder,
                                   std::string_view file_name) {
  // Checked before any lookup, so "../x" gives an empty path.
  if (!IsPlainName(file_name)) return {};
  std::filesystem::path path = FindPathNoCase(folder, file_name);
  std::error_code error;
  // The error_code overload makes a missing path give false instead of throwing.
  return std::filesystem::is_regular_file(path, error) ? path : std::filesystem::path();
}

std::string WithTrailingSeparator(std::string folder) {
  // Only '/' counts as a separator, and an empty folder stays empty instead of becoming "/".
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace mizuto::persist
