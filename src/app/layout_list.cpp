// Layout folder scan.
#include "app/layout_list.h"

#include <algorithm>
#include <cctype>

namespace mizuto::app {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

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
