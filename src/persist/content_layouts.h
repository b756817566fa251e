// The Layout menu: the layout list, the layout key it settles and which items are shown.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// Fixed items of the Layout menu: Select, Create, Edit Layout, Favorites, separator.
inline constexpr int kLayoutFixedItems = 5;
// Layout keys from here on name the other games, not a layout of the list.
inline constexpr int kFirstGameKey = 1000;

// Captions of the ".lay" files of a folder (names holding a "."; the last four characters
// dropped), sorted.
std::vector<std::string> ScanLayouts(const std::filesystem::path& folder);

struct LayoutMenuInput {
  std::string folder;          // pLayout, with a trailing separator
  std::string default_folder;  // the program folder's "Layouts/"
  int layout_key = -1;         // BoardNumber
  int last_board = 1;          // LastBoard, the default layout key
  std::string argument;        // first command-line argument, "" for none
  bool favourites_checked = true;
  std::vector<std::string> favourites;
};

struct LayoutMenu {
  std::string folder;  // the folder listed, with a trailing separator
  std::vector<std::string> names;
  std::vector<bool> visible;  // one per name
  bool favourites_visible = false;
  int layout_key = 0;  // the key after the rules
  int current = 0;     // 1-based position of the checked item; 0 when the list is empty
  std::filesystem::path current_file;
  // No layout in the folder nor in the default one: the program cannot run.
  bool empty() const { return names.empty(); }
};

// Builds the list by the layout rules: the folder (falling back to the default one), the key
// (falling back to "traditional" or 1), Favorites shown only for the default folder, a layout
// named by the argument, and the current layout (falling back to layout 1).
LayoutMenu BuildLayoutMenu(const LayoutMenuInput& input);

// Which items are shown: all, unless Favorites is checked and shown; then the current item and
// the names found in `favourites` (case-sensitively when `exact`, as the Favorites toggle
// compares; the start compares without regard to case). `current` is 1-based, 0 for none.
std::vector<bool> LayoutVisibility(const std::vector<std::string>& names, int current,
                                   const std::vector<std::string>& favourites, bool favourites_on,
                                   bool exact);

}  // namespace mizuto::persist
