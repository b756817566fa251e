// The rules that turn the layout folder, the saved key and the command line into the menu.
#include "persist/content_layouts.h"

#include <algorithm>
#include <system_error>

#include "persist/command_line.h"
#include "persist/content_names.h"
#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// The folder a path names, compared as the same folder whatever the trailing separator.
bool SameFolder(const std::string& a, const std::string& b) {
  // `equivalent` asks the file system and reports false with `error` set when either folder is
  // missing; the text comparison then decides, so "Layouts" and "Layouts/" still match.
  std::error_code error;
  const std::filesystem::path pa = std::filesystem::path(a).lexically_normal();
  const std::filesystem::path pb = std::filesystem::path(b).lexically_normal();
  if (std::filesystem::equivalent(pa, pb, error)) return true;
  return WithTrailingSeparator(pa.string()) == WithTrailingSeparator(pb.string());
}

// Returns the 1-based position of a case-insensitive match, or 0 for none; with `last` the scan
// goes on, so the last of several equal names wins.
int PositionOfName(const std::vector<std::string>& names, std::string_view name, bool last) {
  int found = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    if (EqualsNoCase(names[i], name)) {
      found = static_cast<int>(i) + 1;
      if (!last) break;
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> ScanLayouts(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::string& file : FilesIn(folder)) {
    if (file.find('.') != std::string::npos && HasExtension(file, ".lay")) {
      names.push_back(CaptionWithoutExtension(file));
    }
  }
  SortNoCase(names);
  return names;
}

LayoutMenu BuildLayoutMenu(const LayoutMenuInput& input) {
  LayoutMenu menu;
  // An empty saved folder means the default one, and a folder listing no layout is replaced by the
  // default one too.
  menu.folder = WithTrailingSeparator(input.folder.empty() ? input.default_folder : input.folder);
  menu.names = ScanLayouts(menu.folder);
  if (menu.names.empty()) {
    menu.folder = WithTrailingSeparator(input.default_folder);
    menu.names = ScanLayouts(menu.folder);
  }
  const int count = static_cast<int>(menu.names.size());
  if (count == 0) return menu;

  int key = input.layout_key;
  // A key below 1, or past the list yet below kFirstGameKey, moves to the last "traditional" if
  // listed; otherwise only a key below 1 becomes 1. Key 12 with ten names and no "traditional"
  // stays 12, and `current` is clamped to 10 below.
  if (key < 1 || (key > count && key < kFirstGameKey)) {
    const int traditional = PositionOfName(menu.names, "traditional", true);
    if (traditional > 0) {
      key = traditional;
    } else if (key < 1) {
      key = 1;
    }
  }

  menu.favourites_visible = SameFolder(menu.folder, input.default_folder);

  const std::string argument_file = std::filesystem::path(input.argument).filename().string();
  // More than four characters means a name stands before ".lay".
  if (NamesLayoutFile(input.argument) && argument_file.size() > 4) {
    // A name that is not listed leaves the key alone rather than pointing it nowhere.
    const int named = PositionOfName(menu.names, CaptionWithoutExtension(argument_file), false);
    if (named > 0) key = named;
  }

  // A game key shows the layout of `last_board`, clamped to the list length; a `last_board` below
  // 1 falls back to layout 1 while the game key is kept.
  int current = std::min(key >= kFirstGameKey ? input.last_board : key, count);
  std::filesystem::path file;
  if (current >= 1) file = ExistingFile(menu.folder, menu.names[current - 1] + ".lay");
  if (current < 1 || file.empty()) {
    if (current < 1 && key < kFirstGameKey) key = 1;
    current = 1;
    file = ExistingFile(menu.folder, menu.names.front() + ".lay");
  }
  menu.layout_key = key;
  menu.current = current;
  // Even when the first layout's file is not found, a path is still built from the folder and its
  // name.
  menu.current_file =
      file.empty() ? std::filesystem::path(menu.folder) / (menu.names.front() + ".lay") : file;
  // Favorites filter the list only when checked and the default folder is listed; at this start
  // names compare without regard to case.
  menu.visible = LayoutVisibility(menu.names, current, input.favourites,
                                  input.favourites_checked && menu.favourites_visible, false);
  return menu;
}

std::vector<bool> LayoutVisibility(const std::vector<std::string>& names, int current,
                                   const std::vector<std::string>& favourites, bool favourites_on,
                                   bool exact) {
  std::vector<bool> visible(names.size(), true);
  if (!favourites_on) return visible;
  for (size_t i = 0; i < names.size(); ++i) {
    const bool favourite =
        std::any_of(favourites.begin(), favourites.end(), [&](const std::string& line) {
          return exact ? line == names[i] : EqualsNoCase(line, names[i]);
        });
    // The current item stays shown even when it is no favourite, so the checked layout never
    // disappears from the menu.
    visible[i] = favourite || static_cast<int>(i) + 1 == current;
  }
  return visible;
}

}  // namespace mizuto::persist
