// Reading, creating and writing the favourite layouts file.
#include "persist/favourites.h"

#include <system_error>

#include "persist/settings_paths.h"
#include "platform/atomic_file.h"

namespace mizuto::persist {

const std::vector<std::string>& DefaultFavourites() {
  // Built once on first call and returned by reference, both to seed a new file and as the result.
  static const std::vector<std::string> names = {
      "Abstract Building", "Arena",       "Big Hole",    "Bizarre",   "Castle",
      "Five Pyramids 2",   "Fortress",    "Gayle",       "Hourglass", "Inca",
      "N for Hoshin",      "Orbital",     "Portal",      "Pyramid",   "Scales of Justice",
      "Scorpion",          "Traditional", "Yin and Yang"};
  return names;
}

std::vector<std::string> LoadFavourites(const std::filesystem::path& program_folder,
                                        std::string* error) {
  const std::filesystem::path path = FindPathNoCase(program_folder, kFavouritesFileName);
  std::error_code exists_error;
  // A failed existence check counts as a missing file, so the defaults are written over the path.
  if (!std::filesystem::exists(path, exists_error)) {
    const std::string written = SaveFavourites(program_folder, DefaultFavourites());
    // `error` receives SaveFavourites's result, "" on success, and the defaults are returned
    // either way.
    if (error != nullptr) *error = written;
    return DefaultFavourites();
  }
  std::string bytes;
  std::vector<std::string> names;
  // An existing file that cannot be read gives an empty list, not the defaults.
  if (!platform::ReadWholeFile(path, bytes)) {
    if (error != nullptr) *error = "cannot read " + path.string();
    return names;
  }
  size_t start = 0;
  // Splits on LF and drops one trailing CR. Empty lines stay as empty names, and a final line
  // break adds no extra entry: "A\r\nB\r\n" gives {"A", "B"}.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    names.push_back(std::move(line));
    start = end + 1;
  }
  return names;
}

std::string SaveFavourites(const std::filesystem::path& program_folder,
                           const std::vector<std::string>& names) {
  std::string bytes;
  // CR LF follows every name, the last included, matching what LoadFavourites strips.
  for (const std::string& name : names) bytes += name + "\r\n";
  return platform::WriteFileAtomically(FindPathNoCase(program_folder, kFavouritesFileName), bytes);
}

}  // namespace mizuto::persist
