// TChooseFont: the installed font families; the entry released on becomes the interface font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control_list_box.h"
#include "ui/form.h"

namespace mizuto::ui {

// The entry naming the family (any case), or -1.
int FamilyIndex(const std::vector<std::string>& families, std::string_view family);
// The top row that puts the entry in the middle of the visible rows (0 for none), within the
// rows the list can scroll to.
int CentredTopIndex(int index, int visible_rows, int count);

class TChooseFont : public Form {
 public:
  // apply sets the interface font and redraws the screen texts; Cancel applies
  // font_read_at_start (the settings' font; empty: current).
  TChooseFont(std::vector<std::string> families, std::string current,
              std::function<void(const std::string&)> apply, std::string font_read_at_start = {});

  TListBox& list() const { return *list_; }
  // The family in use now: the last one applied, or the one read at opening.
  const std::string& chosen() const { return chosen_; }
  const std::string& font_at_start() const { return font_at_start_; }

 private:
  void Apply(const std::string& family);

  std::string font_at_start_;
  std::string chosen_;
  std::function<void(const std::string&)> apply_;
  TListBox* list_ = nullptr;
};

}  // namespace mizuto::ui
