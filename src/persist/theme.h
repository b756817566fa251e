// Theme files "Themes/<name>.txt": what a theme names, the player's "Current" choices over it,
// and writing new themes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "persist/ini_file.h"

namespace mizuto::persist {

// One picture in use: its file name and the folder it was taken from (trailing separator).
struct PictureChoice {
  std::string file;
  std::string folder;
  bool operator==(const PictureChoice&) const = default;
};

// The content in use, as the "Current" section of the theme keeps it.
struct CurrentContent {
  PictureChoice background;
  PictureChoice tileset;
  PictureChoice small;
  std::string music;   // full path
  std::string skin;    // full path
  std::string sounds;  // sound set
  bool operator==(const CurrentContent&) const = default;
};

// What a theme file asks for. A picture file of "-" (or empty) keeps the picture in use.
struct ThemeChoice {
  std::string name;  // Name, shown after "Loaded theme : "
  CurrentContent content;
};

inline constexpr std::string_view kThemeSection = "Theme";
inline constexpr std::string_view kCurrentSection = "Current";
inline constexpr std::string_view kNewThemeName = "New Theme";
inline constexpr std::string_view kKeepPicture = "-";
inline constexpr std::string_view kDefaultSoundSetOfTheme = "Mizuto";

// Reads every key from "Current" first, then from "Theme", then its default. The Theme
// section's Music and Skin are names inside "Musics/" and "Skins/"; a Current skin without a
// folder is a name inside "Skins/". `program_folder` ends with a separator.
ThemeChoice ReadTheme(const IniFile& file, const std::string& program_folder);

// "Themes/<caption>.txt" under the program folder, found without regard to case; empty when
// the caption is not a plain file name.
std::filesystem::path ThemeFilePath(const std::filesystem::path& program_folder,
                                    std::string_view caption);

// Writes the content in use into section "Current": Background, pBackground, Tileset,
// pTileset, Small, pSmall, Music, Skin, Sounds.
void WriteCurrentSection(IniFile& file, const CurrentContent& current);
// The same on disk at close: the theme file is read, changed and written back atomically.
// "" on success, else the reason.
std::string SaveCurrentSection(const std::filesystem::path& theme_file,
                               const CurrentContent& current);
// Reset Theme: the section "Current" is erased, so the theme's own choices come back.
std::string EraseCurrentSection(const std::filesystem::path& theme_file);

// "Add to themes". The theme value of a checked picture item: its caption + ".jpg" when that
// file is in the folder, else + ".bmp" when that is, else the caption; "-" for no checked item.
std::string ThemeEntryOfCaption(const std::filesystem::path& folder, std::string_view caption);
// The file a typed theme name is written to: ".txt" is appended when missing, and only a plain
// name inside the themes folder is accepted (else an empty path).
std::filesystem::path NewThemeFile(const std::filesystem::path& themes_folder,
                                   std::string_view typed_name);
struct NewTheme {
  std::string background;  // values of ThemeEntryOfCaption
  std::string tileset;
  std::string small;
  std::string skin;  // file name of the skin in use
};
// Writes [Theme] Name (the file name without ".txt"), Background, Tileset, Small and Skin as a
// new file, replacing one that exists (the caller has asked). Music and sounds are not written.
std::string WriteNewTheme(const std::filesystem::path& theme_file, const NewTheme& theme);

}  // namespace mizuto::persist
