// Layout folder scan.
#include "app/layout_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace mizuto::app {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void LayoutList::Scan(const std::string& folder) {
  folder_ = folder;
  names_.clear();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    if (file.size() > 4 && Lower(file).find(".lay") != std::string::npos &&
        entry.is_regular_file(ec)) {
      names_.push_back(file.substr(0, file.size() - 4));
    }
  }
  std::sort(names_.begin(), names_.end(),
            [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
  if (ticked_ > Count()) ticked_ = 0;
}

std::string LayoutList::Name(int position) const {
  if (position < 1 || position > Count()) return {};
  return names_[static_cast<size_t>(position - 1)];
}

int LayoutList::Find(const std::string& name) const {
  const std::string wanted = Lower(name);
  for (int i = Count(); i >= 1; --i) {
    if (Lower(names_[static_cast<size_t>(i - 1)]) == wanted) return i;
  }
  return 0;
}

}  // namespace mizuto::app
