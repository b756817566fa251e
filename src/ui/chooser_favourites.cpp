// Favourites editing rules of the chooser.
#include "ui/chooser_favourites.h"

#include <algorithm>

#include "ui/form_component.h"

namespace mizuto::ui {

namespace {

// Lowers ASCII letters only; other bytes compare as they are.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Orders by lowered characters. When SameName treats two names as one, plain byte order decides,
// so "Turtle" sorts before "turtle" and is the one Tidy keeps.
bool LessNoCase(const std::string& a, const std::string& b) {
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) < Lower(y); });
  if (less || !SameName(a, b)) return less;
  return a < b;
}

}  // namespace

ChooserFavourites::ChooserFavourites(std::vector<std::string> names) : names_(std::move(names)) {
  // Empty names are dropped before sorting and are never listed.
  std::erase_if(names_, [](const std::string& name) { return name.empty(); });
  Tidy();
}

void ChooserFavourites::Tidy() {
  std::stable_sort(names_.begin(), names_.end(), LessNoCase);
  names_.erase(
      std::unique(names_.begin(), names_.end(),
                  [](const std::string& a, const std::string& b) { return SameName(a, b); }),
      names_.end());
}

int ChooserFavourites::IndexOf(std::string_view layout) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (SameName(names_[i], layout)) return static_cast<int>(i);
  }
  return -1;
}

void ChooserFavourites::Select(int index) {
  selected_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

void ChooserFavourites::SelectLayout(std::string_view layout) {
  selected_ = layout.empty() ? -1 : IndexOf(layout);
}

bool ChooserFavourites::CanAdd(std::string_view layout) const {
  if (layout.empty()) return false;
  // Only re-adding the selected name is refused. A name matching an unselected favourite passes,
  // Tidy keeps a single copy, and that copy becomes selected.
  return selected_ < 0 || !SameName(names_[static_cast<std::size_t>(selected_)], layout);
}

bool ChooserFavourites::Add(std::string_view layout) {
  if (!CanAdd(layout)) return false;
  names_.emplace_back(layout);
  Tidy();
  // Sorting moves the new name, so its index is looked up again.
  selected_ = IndexOf(layout);
  return true;
}

bool ChooserFavourites::Remove() {
  if (!CanRemove()) return false;
  names_.erase(names_.begin() + selected_);
  selected_ = -1;
  return true;
}

}  // namespace mizuto::ui
