// The scan of every content folder that the main form makes once at start ("Loading menus...").
#pragma once

#include <string>
#include <vector>

#include "persist/theme.h"
#include "persist/theme_load.h"

namespace mizuto::persist {

struct ContentScan {
  ContentLists lists;  // music, pictures, skins and sound sets
  std::vector<std::string> themes;
  std::vector<std::string> languages;
};

// Scans, in the order the menus are built, the music, themes, backgrounds, tile sets, small
// sets, languages, sound sets and skins of the program folder (ending with a separator). The
// picture folders are those of `current`, each falling back to its default when it holds no
// picture. An empty music list means the program cannot run; the layout list is built
// afterwards with BuildLayoutMenu.
ContentScan ScanContentFolders(const std::string& program_folder, const CurrentContent& current);

}  // namespace mizuto::persist
