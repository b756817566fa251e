// Mapping the program's content onto the player's folder.
#include "persist/content_roots.h"

#include <system_error>
#include <utility>

namespace mizuto::persist {

namespace {

ContentRoots& Roots() {
  // Created on first use; SetContentRoots and every reader share this one object.
  static ContentRoots roots;
  return roots;
}

}  // namespace

void SetContentRoots(ContentRoots roots) {
  Roots() = std::move(roots);
}

const ContentRoots& CurrentContentRoots() {
  return Roots();
}

std::filesystem::path UserTwin(const std::filesystem::path& path) {
  const ContentRoots& roots = Roots();
  // There is no twin while either root is unset, or when both are one folder.
  if (roots.program.empty() || roots.user.empty() || roots.program == roots.user) return {};
  const std::string text = path.lexically_normal().string();
  const std::string& program = roots.program;
  // The root itself may come without its separator.
  if (text + '/' == program) return roots.user;
  if (!text.starts_with(program)) return {};
  // "/opt/m/Themes/a.txt" maps to the user root + "Themes/a.txt".
  return std::filesystem::path(roots.user) / text.substr(program.size());
}

std::filesystem::path WritablePath(const std::filesystem::path& path) {
  std::filesystem::path twin = UserTwin(path);
  if (twin.empty()) return path;
  std::error_code error;
  // Failure to create the folders is ignored here; the later write reports it.
  std::filesystem::create_directories(twin.parent_path(), error);
  return twin;
}

}  // namespace mizuto::persist
