// Themes and content items: the persist module plans, this applies to menus and pictures.
#include "app/content_choices.h"

#include <algorithm>

#include "persist/content_lists.h"
#include "persist/content_music.h"
#include "persist/content_names.h"
#include "persist/content_sounds.h"
#include "persist/ini_file.h"

namespace mizuto::app {

namespace {

using ui::ContentMenu;

// An index below zero or past the end does nothing, so a -1 from a failed search leaves the menu
// as it is.
void CheckIndex(ui::MenuModel& menus, ContentMenu menu, int index) {
  const auto items = menus.ContentItems(menu);
  if (index >= 0 && static_cast<size_t>(index) < items.size()) {
    menus.SetChecked(*items[static_cast<size_t>(index)], true);
  }
}

}  // namespace

// The folders found by the scan are copied into the current choices before the menus are checked.
// music_number_ is 1-based, and 0 means none. The start music replaces current_.music only when
// its file exists under Musics/. The result says whether any music was found.
bool ContentChoices::Scan(const std::string& program_folder, bool mod_enabled, int midi_number) {
  program_folder_ = program_folder;
  current_ = persist::InitialContent(program_folder);
  scan_ = persist::ScanContentFolders(program_folder, current_);
  const persist::ContentLists& lists = scan_.lists;
  menus_.SetContentList(ContentMenu::kTheme, scan_.themes);
  menus_.SetContentList(ContentMenu::kBackground, lists.backgrounds.captions);
  menus_.SetContentList(ContentMenu::kTileset, lists.tilesets.captions);
  menus_.SetContentList(ContentMenu::kSmallTileset, lists.small_sets.captions);
  menus_.SetContentList(ContentMenu::kLanguage, scan_.languages);
  menus_.SetContentList(ContentMenu::kSoundEffects, lists.sound_sets);
  menus_.SetContentList(ContentMenu::kWindowBackground, lists.skins);
  current_.background.folder = lists.backgrounds.folder;
  current_.tileset.folder = lists.tilesets.folder;
  current_.small.folder = lists.small_sets.folder;
  CheckIndex(
      menus_, ContentMenu::kSoundEffects,
      persist::FindCaption(lists.sound_sets, current_.sounds, persist::CaptionMatch::kWhole));
  CheckIndex(
      menus_, ContentMenu::kWindowBackground,
      persist::FindCaption(lists.skins, std::filesystem::path(current_.skin).filename().string(),
                           persist::CaptionMatch::kFileName));
  if (!current_.skin.empty()) pictures_.LoadSkin(current_.skin);

  menus_.SetContentList(ContentMenu::kMusic, lists.music);
  const auto items = menus_.ContentItems(ContentMenu::kMusic);
  const std::vector<bool> visible = persist::MusicVisibility(lists.music, mod_enabled);
  // The loop stops at the shorter of the item list and the visibility list.
  for (size_t i = 0; i < items.size() && i < visible.size(); ++i) items[i]->visible = visible[i];
  music_number_ = persist::StartMusicNumber(lists.music, midi_number, mod_enabled);
  if (music_number_ > 0) {
    CheckIndex(menus_, ContentMenu::kMusic, music_number_ - 1);
    const std::string file =
        persist::MusicFileOfCaption(lists.music[static_cast<size_t>(music_number_ - 1)]);
    const auto path = persist::ExistingFile(program_folder + "Musics/", file);
    if (!path.empty()) current_.music = path.string();
  }
  return !lists.music.empty();
}

int ContentChoices::ThemeAtStart(int theme_setting) const {
  // The persist result becomes the 1-based position used by theme_ and LoadTheme.
  return persist::ThemeAtStart(theme_setting, scan_.themes) + 1;
}

int ContentChoices::ThemeSetting() const {
  // For example, theme_ 3 gives 2 + kThemeFixedItems, and no theme (0) gives -1.
  return theme_ > 0 ? theme_ - 1 + persist::kThemeFixedItems : -1;
}

// Each menu contributes its checked caption, or an empty string when nothing in it is checked. The
// skin is stored as a file name only.
persist::NewTheme ContentChoices::NewThemeOfChoices() const {
  const auto checked = [this](ContentMenu menu) {
    for (const ui::MenuItem* item : menus_.ContentItems(menu)) {
      if (menus_.Checked(*item)) return item->caption;
    }
    return std::string();
  };
  const persist::ContentLists& lists = scan_.lists;
  persist::NewTheme theme;
  theme.background =
      persist::ThemeEntryOfCaption(lists.backgrounds.folder, checked(ContentMenu::kBackground));
  theme.tileset =
      persist::ThemeEntryOfCaption(lists.tilesets.folder, checked(ContentMenu::kTileset));
  theme.small =
      persist::ThemeEntryOfCaption(lists.small_sets.folder, checked(ContentMenu::kSmallTileset));
  theme.skin = std::filesystem::path(current_.skin).filename().string();
  return theme;
}

// The theme in use is remembered by name, not by position, so it stays checked after the list
// changes. If it is gone, theme_ becomes 0 and the CheckIndex with -1 checks nothing.
void ContentChoices::RescanThemes() {
  const std::string in_use = theme_ >= 1 && static_cast<size_t>(theme_) <= scan_.themes.size()
                                 ? scan_.themes[static_cast<size_t>(theme_ - 1)]
                                 : std::string();
  scan_.themes = persist::ScanThemes(program_folder_ + "Themes/");
  menus_.SetContentList(ContentMenu::kTheme, scan_.themes);
  const auto found = std::find(scan_.themes.begin(), scan_.themes.end(), in_use);
  theme_ = in_use.empty() || found == scan_.themes.end()
               ? 0
               : static_cast<int>(found - scan_.themes.begin()) + 1;
  CheckIndex(menus_, ContentMenu::kTheme, theme_ - 1);
}

std::filesystem::path ContentChoices::CurrentThemeFile() const {
  // The result is an empty path when no theme is chosen, and callers take that as nothing to read
  // or write.
  if (theme_ < 1 || static_cast<size_t>(theme_) > scan_.themes.size()) return {};
  return persist::ThemeFilePath(program_folder_, scan_.themes[static_cast<size_t>(theme_ - 1)]);
}

// A position out of range returns an empty change and leaves theme_ alone. A picture or skin is
// flagged changed only when its load returns an empty error. A music_checked below zero keeps the
// current music number.
ContentChange ContentChoices::LoadTheme(int position) {
  ContentChange change;
  if (position < 1 || static_cast<size_t>(position) > scan_.themes.size()) return change;
  theme_ = position;
  CheckIndex(menus_, ContentMenu::kTheme, position - 1);

  persist::IniFile file;
  file.LoadFromFile(CurrentThemeFile());  // a missing file reads as every default
  const persist::ThemeChoice choice = persist::ReadTheme(file, program_folder_);
  persist::ContentLists& lists = scan_.lists;
  const persist::ThemeLoad load = persist::PlanThemeLoad(choice, current_, lists, program_folder_);
  current_ = load.current;
  ApplyPicture(ContentMenu::kBackground, load.background, lists.backgrounds, change);
  ApplyPicture(ContentMenu::kTileset, load.tileset, lists.tilesets, change);
  ApplyPicture(ContentMenu::kSmallTileset, load.small, lists.small_sets, change);
  if (!load.music.empty()) change.music = true;
  if (!load.skin.empty() && pictures_.LoadSkin(load.skin).empty()) change.skin = true;
  CheckIndex(menus_, ContentMenu::kMusic, load.music_checked);
  if (load.music_checked >= 0) music_number_ = load.music_checked + 1;
  CheckIndex(menus_, ContentMenu::kWindowBackground, load.skin_checked);
  CheckIndex(menus_, ContentMenu::kSoundEffects, load.sounds_checked);
  change.theme_name = load.name;
  return change;
}

// The section is erased and then the theme is loaded again, even when the erase failed. The
// failure text, empty on success, is passed out through error.
ContentChange ContentChoices::ResetTheme(std::string* error) {
  const std::filesystem::path file = CurrentThemeFile();
  if (file.empty()) return {};
  const std::string failure = persist::EraseCurrentSection(file);
  if (error) *error = failure;
  return LoadTheme(theme_);
}

// A rebuilt list replaces the menu's captions before the check, so load.checked indexes the new
// list.
void ContentChoices::ApplyPicture(ContentMenu menu, const persist::PictureLoad& load,
                                  persist::PictureList& list, ContentChange& change) {
  if (load.list_rebuilt) {
    list = load.list;
    menus_.SetContentList(menu, list.captions);
  }
  if (!load.file.empty() && LoadPictureFile(menu, load.file).empty()) {
    (menu == ContentMenu::kBackground ? change.background
     : menu == ContentMenu::kTileset  ? change.tileset
                                      : change.small_set) = true;
  }
  CheckIndex(menus_, menu, load.checked);
}

// Any menu other than the background or the tile set loads the small set.
std::string ContentChoices::LoadPictureFile(ContentMenu menu, const std::filesystem::path& file) {
  switch (menu) {
    case ContentMenu::kBackground:
      return pictures_.LoadBackground(file);
    case ContentMenu::kTileset:
      return pictures_.LoadTileSet(file);
    default:
      return pictures_.LoadSmallSet(file);
  }
}

// A caption with no file asks the caller to open a chooser. A load error returns an empty change
// and checks nothing. On success, the current choice records the file name and the list's folder.
ContentChange ContentChoices::ChoosePicture(ContentMenu menu, ui::MenuItem& item) {
  ContentChange change;
  persist::PictureList& list = menu == ContentMenu::kBackground ? scan_.lists.backgrounds
                               : menu == ContentMenu::kTileset  ? scan_.lists.tilesets
                                                                : scan_.lists.small_sets;
  const std::filesystem::path file = persist::PictureFileOfCaption(list.folder, item.caption);
  if (file.empty()) {
    change.chooser_needed = true;
    return change;
  }
  const std::string error = LoadPictureFile(menu, file);
  if (!error.empty()) return change;
  menus_.SetChecked(item, true);
  persist::PictureChoice& choice = menu == ContentMenu::kBackground ? current_.background
                                   : menu == ContentMenu::kTileset  ? current_.tileset
                                                                    : current_.small;
  choice = {file.filename().string(), list.folder};
  (menu == ContentMenu::kBackground ? change.background
   : menu == ContentMenu::kTileset  ? change.tileset
                                    : change.small_set) = true;
  return change;
}

// The skin is kept as the full path here, while NewThemeOfChoices stores only its file name.
ContentChange ContentChoices::ChooseSkin(ui::MenuItem& item) {
  ContentChange change;
  const std::filesystem::path file =
      persist::SkinFileOfCaption(program_folder_ + "Skins/", item.caption);
  if (file.empty() || !pictures_.LoadSkin(file).empty()) return change;
  menus_.SetChecked(item, true);
  current_.skin = file.string();
  change.skin = true;
  return change;
}

void ContentChoices::ChooseSoundSet(ui::MenuItem& item) {
  // Captions that are not plain names are ignored, so they never become current_.sounds.
  if (!persist::IsPlainName(item.caption)) return;
  menus_.SetChecked(item, true);
  current_.sounds = item.caption;
}

// With no theme chosen, nothing is written and the result is empty.
std::string ContentChoices::SaveCurrent() const {
  const std::filesystem::path file = CurrentThemeFile();
  if (file.empty()) return {};
  return persist::SaveCurrentSection(file, current_);
}

std::filesystem::path ContentChoices::SoundFile(std::string_view name) const {
  return persist::SoundEffectFile(program_folder_, current_.sounds, name);
}

}  // namespace mizuto::app
