// Finds the executable's folder through /proc so the game runs from anywhere, and tells an
// installed program from a program folder by the tree around it.
#include "platform/program_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace mizuto::platform {

namespace {

std::string WithSeparator(const std::filesystem::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// An absolute path from the environment, else empty: relative XDG paths are to be ignored.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value != '/') return {};
  return value;
}

std::filesystem::path DataHome() {
  std::filesystem::path folder = AbsoluteFromEnvironment("XDG_DATA_HOME");
  if (!folder.empty()) return folder;
  std::filesystem::path home = AbsoluteFromEnvironment("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
      home = entry->pw_dir;
    }
  }
  return home / ".local" / "share";
}

}  // namespace

std::string ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return WithSeparator(ec ? std::filesystem::current_path(ec) : exe.parent_path());
}

bool EnterFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::current_path(folder, ec);
  return !ec;
}

ProgramPlaces PlacesOf(const std::filesystem::path& executable_folder) {
  std::filesystem::path bin = executable_folder.lexically_normal();
  if (bin.filename().empty()) bin = bin.parent_path();  // "/usr/bin/" names "/usr/bin"
  const std::filesystem::path prefix = bin.parent_path();
  std::error_code error;
  if (bin.filename() == "bin" &&
      std::filesystem::is_directory(prefix / "share" / "mizuto", error)) {
    return {WithSeparator(prefix / "share" / "mizuto"),
            WithSeparator(DataHome() / "Hoshin" / "Mizuto"),
            WithSeparator(prefix / "lib" / "mizuto")};
  }
  const std::string folder = WithSeparator(executable_folder);
  return {folder, folder, folder};
}

ProgramPlaces FindProgramPlaces() {
  ProgramPlaces places = PlacesOf(ExecutableFolder());
  if (places.installed()) {
    std::error_code error;
    std::filesystem::create_directories(places.user, error);
  }
  return places;
}

}  // namespace mizuto::platform
