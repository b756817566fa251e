// Menu tree nodes: adding, trimming and finding items.
#include "ui/menu_item.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mizuto::ui {

namespace {

// Sizes are compared first so std::equal never reads past the end of b; each char goes through
// unsigned char before std::tolower, which is only defined for values in that range or EOF.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

MenuItem::MenuItem(std::string name, std::string caption, std::string command)
    : name(std::move(name)), caption(std::move(caption)), command(std::move(command)) {}

// Found by comparing addresses with each of the parent's children in turn, so the cost grows with
// the number of siblings; a root, or an item no longer held by its parent, gives -1.
int MenuItem::Index() const {
  if (parent_ == nullptr) return -1;
  for (int i = 0; i < parent_->Count(); ++i) {
    if (&(*parent_)[i] == this) return i;
  }
  return -1;
}

// Each child lives on the heap, so its address does not change when items_ grows; that keeps
// parent_ links and the returned reference valid until the child is removed.
MenuItem& MenuItem::Add(std::string item_name, std::string item_caption, std::string item_command) {
  auto item = std::make_unique<MenuItem>(std::move(item_name), std::move(item_caption),
                                         std::move(item_command));
  item->parent_ = this;
  items_.push_back(std::move(item));
  return *items_.back();
}

// A negative count or one at or above Count() does nothing; otherwise the removed children and
// everything under them are destroyed, and references to them dangle.
void MenuItem::Truncate(int count) {
  if (count >= 0 && count < Count()) items_.resize(static_cast<std::size_t>(count));
}

std::vector<int> MenuItem::ShownItems() const {
  std::vector<int> shown;
  for (int i = 0; i < Count(); ++i) {
    if ((*this)[i].Shown()) shown.push_back(i);
  }
  return shown;
}

// Forwards to the const search and casts the constness back off, which is sound because this
// object is not const here.
MenuItem* MenuItem::Find(std::string_view item_name) {
  return const_cast<MenuItem*>(std::as_const(*this).Find(item_name));
}

const MenuItem* MenuItem::Find(std::string_view item_name) const {
  // Pre-order search: an item is checked before its children, and the first match wins. An empty
  // name never matches, not even an item whose own name is empty.
  if (!item_name.empty() && SameName(name, item_name)) return this;
  for (const auto& item : items_) {
    if (const MenuItem* found = item->Find(item_name)) return found;
  }
  return nullptr;
}

// Every '&' is dropped, a doubled "&&" included, so "&Play" and "&&Play" both become "Play".
std::string StripAccelerators(std::string_view caption) {
  std::string text;
  for (char c : caption) {
    if (c != '&') text += c;
  }
  return text;
}

}  // namespace mizuto::ui
