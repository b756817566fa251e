// Layout folder scan.
#include "app/layout_list.h"

#include "persist/ini_value.h"

namespace mizuto::app {

std::string LayoutList::Name(int position) const {
  if (position < 1 || position > Count()) return {};
  return names_[static_cast<size_t>(position - 1)];
}

int LayoutList::Find(const std::string& name) const {
  const std::string wanted = persist::LowerAscii(name);
  for (int i = Count(); i >= 1; --i) {
    if (persist::LowerAscii(names_[static_cast<size_t>(i - 1)]) == wanted) return i;
  }
  return 0;
}

}  // namespace mizuto::app
