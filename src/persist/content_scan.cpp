// Scanning all content folders in menu order.
#include "persist/content_scan.h"

#include "persist/content_languages.h"
#include "persist/content_music.h"

namespace mizuto::persist {

namespace {

// An empty folder in the current content means none was chosen, so the default folder of that kind
// is used.
std::string FolderOr(const std::string& folder, const std::string& fallback) {
  return folder.empty() ? fallback : folder;
}

}  // namespace

ContentScan ScanContentFolders(const std::string& program_folder, const CurrentContent& current) {
  ContentScan scan;
  ContentLists& lists = scan.lists;
  // Folders are built by string concatenation, so program_folder must end with a separator:
  // "/opt/m" would give "/opt/mMusics/".
  lists.music = ScanMusic(program_folder + "Musics/");
  scan.themes = ScanThemes(program_folder + "Themes/");
  const std::string backgrounds = program_folder + "Backgrounds/";
  const std::string tilesets = program_folder + "Tilesets/";
  const std::string small = program_folder + "Small/";
  lists.backgrounds =
      ScanPictureFolder(FolderOr(current.background.folder, backgrounds), backgrounds);
  lists.tilesets = ScanPictureFolder(FolderOr(current.tileset.folder, tilesets), tilesets);
  lists.small_sets = ScanPictureFolder(FolderOr(current.small.folder, small), small);
  // The scans run in menu order.
  scan.languages = ScanLanguages(program_folder + "Languages/");
  lists.sound_sets = ScanSoundSets(program_folder + "Sounds/");
  lists.skins = ScanSkins(program_folder + "Skins/");
  return scan;
}

}  // namespace mizuto::persist
