// Reading and writing theme files.
#include "persist/theme.h"

#include "persist/content_names.h"
#include "persist/content_roots.h"
#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// "Current" first, then "Theme", then the default; an empty value counts as absent.
std::string ReadKey(const IniFile& file, std::string_view current_key, std::string_view theme_key,
                    std::string_view fallback) {
  // An empty value in "Current" falls through to "Theme" just like a missing key.
  std::string value = file.ReadString(kCurrentSection, current_key, "");
  if (value.empty()) value = file.ReadString(kThemeSection, theme_key, "");
  return value.empty() ? std::string(fallback) : value;
}

PictureChoice ReadPicture(const IniFile& file, std::string_view key, std::string_view folder_key,
                          const std::string& default_folder) {
  // The picture defaults to kKeepPicture and the folder to the given default. The folder always
  // gets a trailing separator.
  return {ReadKey(file, key, key, kKeepPicture),
          WithTrailingSeparator(ReadKey(file, folder_key, folder_key, default_folder))};
}

// Music and Skin: a full path in "Current", a name inside `folder` in "Theme".
std::string ReadPath(const IniFile& file, std::string_view key, const std::string& folder) {
  // A "Current" value without '/' or '\' is taken as a name inside folder, so "a.mid" becomes
  // folder + "a.mid", while a full path is kept. A "Theme" value is always joined to folder.
  std::string value = file.ReadString(kCurrentSection, key, "");
  if (value.empty()) return folder + ReadKey(file, key, key, kKeepPicture);
  if (value.find('/') == std::string::npos && value.find('\\') == std::string::npos) {
    return folder + value;
  }
  return value;
}

}  // namespace

// program_folder must end with a separator because the default folders are appended directly. A
// theme without a Name gets kNewThemeName.
ThemeChoice ReadTheme(const IniFile& file, const std::string& program_folder) {
  ThemeChoice theme;
  theme.name = file.ReadString(kThemeSection, "Name", "");
  if (theme.name.empty()) theme.name = kNewThemeName;
  CurrentContent& c = theme.content;
  c.background = ReadPicture(file, "Background", "pBackground", program_folder + "Backgrounds/");
  c.tileset = ReadPicture(file, "Tileset", "pTileset", program_folder + "Tilesets/");
  c.small = ReadPicture(file, "Small", "pSmall", program_folder + "Small/");
  c.music = ReadPath(file, "Music", program_folder + "Musics/");
  c.skin = ReadPath(file, "Skin", program_folder + "Skins/");
  c.sounds = ReadKey(file, "Sounds", "Sounds", kDefaultSoundSetOfTheme);
  return theme;
}

std::filesystem::path ThemeFilePath(const std::filesystem::path& program_folder,
                                    std::string_view caption) {
  // A caption that is not a plain name gives an empty path, which SaveCurrentSection reports as
  // "no theme file".
  if (!IsPlainName(caption)) return {};
  const std::string name = std::string(caption) + ".txt";
  const std::filesystem::path found = ExistingFile(program_folder / "Themes", name);
  // Returns the file ExistingFile finds under Themes, or else the path where a new file would go.
  return found.empty() ? program_folder / "Themes" / name : found;
}

// Music and Skin are written as the values held. When they are full paths, ReadPath reads them
// back unchanged because they contain a separator.
void WriteCurrentSection(IniFile& file, const CurrentContent& current) {
  file.WriteString(kCurrentSection, "Background", current.background.file);
  file.WriteString(kCurrentSection, "pBackground", current.background.folder);
  file.WriteString(kCurrentSection, "Tileset", current.tileset.file);
  file.WriteString(kCurrentSection, "pTileset", current.tileset.folder);
  file.WriteString(kCurrentSection, "Small", current.small.file);
  file.WriteString(kCurrentSection, "pSmall", current.small.folder);
  file.WriteString(kCurrentSection, "Music", current.music);
  file.WriteString(kCurrentSection, "Skin", current.skin);
  file.WriteString(kCurrentSection, "Sounds", current.sounds);
}

std::string SaveCurrentSection(const std::filesystem::path& theme_file,
                               const CurrentContent& current) {
  if (theme_file.empty()) return "no theme file";
  IniFile file;
  // Loading first keeps the "Theme" section and any other keys. A failed load is ignored, so the
  // saved file then holds only "Current".
  file.LoadFromFile(theme_file);
  WriteCurrentSection(file, current);
  return file.SaveToFile(WritablePath(theme_file));
}

std::string EraseCurrentSection(const std::filesystem::path& theme_file) {
  IniFile file;
  // A file that does not load, or has no "Current" section, is left untouched and reported as
  // success.
  if (!file.LoadFromFile(theme_file)) return {};  // nothing to erase
  if (!file.SectionExists(kCurrentSection)) return {};
  file.EraseSection(kCurrentSection);
  return file.SaveToFile(WritablePath(theme_file));
}

std::string ThemeEntryOfCaption(const std::filesystem::path& folder, std::string_view caption) {
  // Looks for the caption with ".jpg", then ".bmp", and returns the found file's name. With
  // neither, it returns the caption as given.
  if (caption.empty()) return std::string(kKeepPicture);
  for (const char* extension : {".jpg", ".bmp"}) {
    const std::filesystem::path file = ExistingFile(folder, std::string(caption) + extension);
    if (!file.empty()) return file.filename().string();
  }
  return std::string(caption);
}

std::filesystem::path NewThemeFile(const std::filesystem::path& themes_folder,
                                   std::string_view typed_name) {
  std::string name(typed_name);
  // The extension test ignores case, so "Autumn" becomes "Autumn.txt" while "AUTUMN.TXT" is kept
  // as is.
  if (!LowerAscii(name).ends_with(".txt")) name += ".txt";
  // A name of only ".txt" (length 4) is rejected, and so is any name that is not plain.
  if (!IsPlainName(name) || name.size() <= 4) return {};
  const std::filesystem::path found = ExistingFile(themes_folder, name);
  return found.empty() ? themes_folder / name : found;
}

std::string WriteNewTheme(const std::filesystem::path& theme_file, const NewTheme& theme) {
  // A fresh file, so a new theme never carries a "Current" section. Music and Sounds are not
  // written.
  IniFile file;
  file.WriteString(kThemeSection, "Name", CaptionWithoutExtension(theme_file.filename().string()));
  file.WriteString(kThemeSection, "Background", theme.background);
  file.WriteString(kThemeSection, "Tileset", theme.tileset);
  file.WriteString(kThemeSection, "Small", theme.small);
  file.WriteString(kThemeSection, "Skin", theme.skin);
  return file.SaveToFile(WritablePath(theme_file));
}

}  // namespace mizuto::persist
