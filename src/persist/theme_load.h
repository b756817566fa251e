// Loading a theme: what its file changes, worked out step by step for the main form to apply.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "persist/content_lists.h"
#include "persist/theme.h"

namespace mizuto::persist {

// The lists a theme load looks at, as the menus hold them now.
struct ContentLists {
  PictureList backgrounds;
  PictureList tilesets;
  PictureList small_sets;
  std::vector<std::string> music;  // Music captions, separators included
  std::vector<std::string> skins;
  std::vector<std::string> sound_sets;
};

// One picture kind after the load.
struct PictureLoad {
  // The folder changed, so its menu is rebuilt from `list`.
  bool list_rebuilt = false;
  PictureList list;
  // The file to load and show; empty keeps the picture in use ("-" in the theme, or nothing
  // usable in the folder).
  std::filesystem::path file;
  int checked = -1;  // item of `list` to check; -1 for none
};

struct ThemeLoad {
  // Remember this as the content in use (it is what "Current" is written from at close).
  CurrentContent current;
  PictureLoad background;
  PictureLoad tileset;
  PictureLoad small;
  // Existing files only: play the music when "Play music" is checked; make the skin the
  // window skin and redraw the bars, the menu and the Hall of Fame panel.
  std::filesystem::path music;
  std::filesystem::path skin;
  // Items to check in the Music, Window Background and Sound Effects lists; -1 for none.
  int music_checked = -1;
  int skin_checked = -1;
  int sounds_checked = -1;
  // The theme's Name, for "Loaded theme : " + name while a game mode is active.
  std::string name;
};

// Steps 2 to 6 of a theme load (the caller checks the Theme item and saves its index first,
// and applies the result: pictures, tile sizes and textures, music, skin, marks, status).
// A picture the theme names but the folder lacks falls back to the last item of its list;
// a "-" keeps the picture in use, or takes the last item when none is in use yet, so the
// game always has a picture of each kind when its folder holds one.
ThemeLoad PlanThemeLoad(const ThemeChoice& theme, const CurrentContent& before,
                        const ContentLists& lists, const std::string& program_folder);

// The content in use before any theme: the default folders, the default skin and sound set.
CurrentContent InitialContent(const std::string& program_folder);

}  // namespace mizuto::persist
