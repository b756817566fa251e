// The steps of a theme load that decide folders, files and check marks.
#include "persist/theme_load.h"

#include <system_error>

#include "persist/content_names.h"

namespace mizuto::persist {

namespace {

// Any name that begins with '-' counts as keeping the picture, not only "-" itself, and so does an
// empty name.
bool Keeps(const std::string& file) {
  return file.empty() || file.starts_with('-');
}

// Writes the result straight into in_use, a reference into the caller's ThemeLoad::current. It
// rescans only when the target folder differs from the folder the menu already lists.
PictureLoad PlanPicture(const PictureChoice& wanted, PictureChoice& in_use, const PictureList& list,
                        const std::string& default_folder) {
  PictureLoad load;
  load.list = list;
  // Keeping needs a picture in use. With none yet, a "-" goes on like a missing file: the wanted
  // folder is scanned and its last item is taken.
  const bool keep = Keeps(wanted.file) && !in_use.file.empty();
  const std::string folder = keep ? in_use.folder : WithTrailingSeparator(wanted.folder);
  if (folder != list.folder) {
    load.list = ScanPictureFolder(folder, default_folder);
    // The scan gets default_folder as well, so it can end somewhere other than `folder`. The menu
    // counts as rebuilt only when the result differs from what it already holds.
    load.list_rebuilt = load.list.folder != list.folder || load.list.captions != list.captions;
  }
  // Example: wanted "-", nothing in use, wanted folder lists two captions. Keep is false, no named
  // file is looked up, and the second caption's file becomes in_use.file and load.file.
  if (!keep) {
    in_use.folder = load.list.folder;
    std::filesystem::path file;
    if (!Keeps(wanted.file)) file = ExistingFile(load.list.folder, wanted.file);
    if (file.empty() && !load.list.captions.empty()) {
      // A missing picture falls back to the last item of its menu.
      file = PictureFileOfCaption(load.list.folder, load.list.captions.back());
    }
    // With no file found and an empty list, load.file stays empty, so the caller keeps showing
    // whatever picture it has.
    if (!file.empty()) {
      in_use.file = file.filename().string();
      load.file = file;
    }
  }
  // The mark is computed from in_use.file, so a kept picture is marked too. It is -1 when the name
  // is not among the captions.
  load.checked = FindCaption(load.list.captions, in_use.file, CaptionMatch::kFileName);
  return load;
}

// Empty for an empty path or anything that is not a regular file; the error_code overload reports
// failures without throwing.
std::filesystem::path ExistingPath(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error)
             ? std::filesystem::path(path)
             : std::filesystem::path();
}

}  // namespace

ThemeLoad PlanThemeLoad(const ThemeChoice& theme, const CurrentContent& before,
                        const ContentLists& lists, const std::string& program_folder) {
  ThemeLoad load;
  load.name = theme.name;
  load.current = before;
  // `now` aliases load.current, so every PlanPicture call and the assignments below change the
  // returned content.
  CurrentContent& now = load.current;
  const CurrentContent& wanted = theme.content;
  load.background = PlanPicture(wanted.background, now.background, lists.backgrounds,
                                program_folder + "Backgrounds/");
  load.tileset =
      PlanPicture(wanted.tileset, now.tileset, lists.tilesets, program_folder + "Tilesets/");
  load.small = PlanPicture(wanted.small, now.small, lists.small_sets, program_folder + "Small/");

  // A missing music or skin file is ignored and what is in use stays.
  load.music = ExistingPath(wanted.music);
  if (!load.music.empty()) now.music = wanted.music;
  load.skin = ExistingPath(wanted.skin);
  if (!load.skin.empty()) now.skin = wanted.skin;
  // The sound set is taken as given, with no existence check, unlike music and skin.
  now.sounds = wanted.sounds;

  // Music captions include separators, so the bare file name is matched as a suffix rather than as
  // a whole caption.
  const std::string music_name = std::filesystem::path(now.music).filename().string();
  load.music_checked = FindCaption(lists.music, music_name, CaptionMatch::kSuffix);
  const std::string skin_name = std::filesystem::path(now.skin).filename().string();
  load.skin_checked = FindCaption(lists.skins, skin_name, CaptionMatch::kFileName);
  load.sounds_checked = FindCaption(lists.sound_sets, now.sounds, CaptionMatch::kWhole);
  return load;
}

// The picture file names stay empty, so a later "-" for a picture cannot keep anything and takes
// the folder's last item instead.
CurrentContent InitialContent(const std::string& program_folder) {
  CurrentContent content;
  content.background.folder = program_folder + "Backgrounds/";
  content.tileset.folder = program_folder + "Tilesets/";
  content.small.folder = program_folder + "Small/";
  content.skin =
      DefaultSkinFile(program_folder + "Skins/", ScanSkins(program_folder + "Skins/")).string();
  content.sounds = kDefaultSoundSet;
  return content;
}

}  // namespace mizuto::persist
