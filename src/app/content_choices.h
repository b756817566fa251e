// The content in use and the menus that choose it: themes, backgrounds, tile sets, small sets,
// music, sound sets and window skins. Pictures go to ScenePictures; what the rest of the form
// must redo after a choice is returned to it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/scene_pictures.h"
#include "persist/content_scan.h"
#include "persist/theme.h"
#include "persist/theme_load.h"
#include "ui/menu_model.h"

namespace mizuto::app {

// What changed with a choice, so the form rebuilds textures, bars or the status line.
struct ContentChange {
  bool background = false;
  bool tileset = false;
  bool small_set = false;
  bool skin = false;
  bool music = false;           // a music file to play when "Play music" is checked
  bool chooser_needed = false;  // the item's file is gone: the picture chooser opens
  std::string theme_name;       // set by a theme load
};

class ContentChoices {
 public:
  ContentChoices(ui::MenuModel& menus, ScenePictures& pictures)
      : menus_(menus), pictures_(pictures) {}

  // "Loading menus...": scans every content folder and fills the Theme, Background, Tileset,
  // Small Tileset, Music, Sound Effects, Window Background and Language menus, checking the
  // default skin, the default sound set and the music item `midi_number` (-1: the default
  // piece). False when no music file is found, which the program cannot run without.
  bool Scan(const std::string& program_folder, bool mod_enabled, int midi_number);

  // The theme item the setting `Theme` names at start, 1-based in the list; 0 for none.
  int ThemeAtStart(int theme_setting) const;
  // Loads theme item `position` (1-based in the list) in its steps and checks it.
  ContentChange LoadTheme(int position);
  // Erases the theme's "Current" section and loads it again. "" or why it failed.
  ContentChange ResetTheme(std::string* error);
  // The `Theme` setting of the checked theme: its item index counting the fixed items.
  int ThemeSetting() const;
  // "Add to themes": the checked background, tile set and small set as a theme names them,
  // and the file name of the skin in use.
  persist::NewTheme NewThemeOfChoices() const;
  // Lists the theme files again (one was added); the theme in use stays checked.
  void RescanThemes();

  // A Background, Tileset or Small Tileset item.
  ContentChange ChoosePicture(ui::ContentMenu menu, ui::MenuItem& item);
  ContentChange ChooseSkin(ui::MenuItem& item);
  void ChooseSoundSet(ui::MenuItem& item);

  // Writes the content in use into the theme's "Current" section (at close).
  std::string SaveCurrent() const;
  // The file of a sound effect in the set in use; empty when it is not there.
  std::filesystem::path SoundFile(std::string_view name) const;

  const persist::CurrentContent& current() const { return current_; }
  const std::vector<std::string>& languages() const { return scan_.languages; }
  // The pictures a Background, Tileset or Small Tileset item may load.
  const persist::PictureList& PicturesOf(ui::ContentMenu menu) const {
    return menu == ui::ContentMenu::kBackground ? scan_.lists.backgrounds
           : menu == ui::ContentMenu::kTileset  ? scan_.lists.tilesets
                                                : scan_.lists.small_sets;
  }
  int music_number() const { return music_number_; }
  // The music entry `number` (1 = first entry) and its file are the current piece.
  void set_music(int number, std::string path) {
    music_number_ = number;
    current_.music = std::move(path);
  }

 private:
  std::filesystem::path CurrentThemeFile() const;
  void ApplyPicture(ui::ContentMenu menu, const persist::PictureLoad& load,
                    persist::PictureList& list, ContentChange& change);
  std::string LoadPictureFile(ui::ContentMenu menu, const std::filesystem::path& file);

  ui::MenuModel& menus_;
  ScenePictures& pictures_;
  std::string program_folder_;
  persist::ContentScan scan_;
  persist::CurrentContent current_;
  int theme_ = 0;  // 1-based item of the theme in use; 0 before any
  int music_number_ = 0;
};

}  // namespace mizuto::app
