// The favourite layouts as the chooser edits them: sorted, each once, one of them selected.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mizuto::ui {

class ChooserFavourites {
 public:
  explicit ChooserFavourites(std::vector<std::string> names);

  const std::vector<std::string>& names() const { return names_; }
  // -1 when none is selected.
  int selected() const { return selected_; }
  void Select(int index);
  // Selects the favourite naming the layout, or none.
  void SelectLayout(std::string_view layout);

  // Adding makes sense for a layout unless it is already the selected favourite.
  bool CanAdd(std::string_view layout) const;
  bool CanRemove() const { return selected_ >= 0; }
  // Adds the layout and selects it; false (nothing changed) when CanAdd says no.
  bool Add(std::string_view layout);
  // Deletes the selected favourite; false when none is selected.
  bool Remove();

 private:
  // Sorts without regard to case and keeps the first of names that differ only by case.
  void Tidy();
  int IndexOf(std::string_view layout) const;

  std::vector<std::string> names_;
  int selected_ = -1;
};

}  // namespace mizuto::ui
