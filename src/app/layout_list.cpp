// Layout folder scan.
#include "app/layout_list.h"

#include <filesystem>

#include "persist/content_names.h"
#include "persist/ini_value.h"

namespace mizuto::app {

std::string LayoutList::Name(int position) const {
  // Positions are 1-based, so 0, negatives and anything past Count() give an empty name.
  if (position < 1 || position > Count()) return {};
  return names_[static_cast<size_t>(position - 1)];
}

int LayoutList::Find(const std::string& name) const {
  const std::string wanted = persist::LowerAscii(name);
  // The scan runs from the end, so the last of repeated names wins. Both sides are lowercased
  // before comparing.
  for (int i = Count(); i >= 1; --i) {
    if (persist::LowerAscii(names_[static_cast<size_t>(i - 1)]) == wanted) return i;
  }
  return 0;
}

std::string LayoutList::Path(int position) const {
  const std::string file = Name(position) + ".lay";
  const std::filesystem::path found = persist::ExistingFile(folder_, file);
  // When no existing file is found, the path is still built from folder_, so callers get a path
  // even for a missing file.
  return found.empty() ? folder_ + file : found.string();
}

std::vector<std::filesystem::path> LayoutList::Paths() const {
  std::vector<std::filesystem::path> paths;
  // One path per position, in menu order, each resolved through Path.
  for (int position = 1; position <= Count(); ++position) paths.emplace_back(Path(position));
  return paths;
}

}  // namespace mizuto::app
