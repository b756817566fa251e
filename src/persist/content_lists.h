// The folder scans behind the Theme, Background, Tileset, Small Tileset, Window Background and
// Sound Effects menus.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// Fixed items of the content menus before their lists.
inline constexpr int kThemeFixedItems = 4;  // Add to themes, -, Reset Theme, -

// Captions of the ".txt" files of the themes folder, each without its extension, sorted.
std::vector<std::string> ScanThemes(const std::filesystem::path& folder);
// Captions of the ".jpg" and ".bmp" files of a picture folder, without extension, sorted.
std::vector<std::string> ScanPictures(const std::filesystem::path& folder);
// Captions of the ".jpg" files of the skins folder, each up to its first ".", sorted.
std::vector<std::string> ScanSkins(const std::filesystem::path& folder);
// Sub-folders of the sounds folder not starting with ".", sorted.
std::vector<std::string> ScanSoundSets(const std::filesystem::path& folder);

// A picture menu and the folder it lists.
struct PictureList {
  std::string folder;  // with a trailing separator
  std::vector<std::string> captions;
};
// Scans `folder`; when it holds no picture, scans `default_folder` instead. The captions may
// still be empty when the default folder holds none either.
PictureList ScanPictureFolder(const std::string& folder, const std::string& default_folder);

// The file a picture item loads: caption + ".jpg", else caption + ".bmp", found without regard
// to case. Empty when neither exists (the picture chooser opens instead).
std::filesystem::path PictureFileOfCaption(const std::filesystem::path& folder,
                                           std::string_view caption);

// The file of a Window Background item: caption + ".jpg", else the first ".jpg" file whose name
// up to its first "." is the caption ("marble.v2.jpg" is listed as "marble"). Empty when none.
std::filesystem::path SkinFileOfCaption(const std::filesystem::path& folder,
                                        std::string_view caption);
// The skin used before any theme: "bubbles", else the first item. Empty when there is none.
std::filesystem::path DefaultSkinFile(const std::filesystem::path& folder,
                                      const std::vector<std::string>& captions);
inline constexpr std::string_view kDefaultSkinCaption = "bubbles";
// The sound set checked until a theme checks its own.
inline constexpr std::string_view kDefaultSoundSet = "Scratches";

// How a file name picks its item when a theme checks the items of its content.
enum class CaptionMatch {
  kFileName,  // caption equals the file name up to its first "." (any case)
  kSuffix,    // caption ends with it: music captions carry a "(MOD) " style prefix
  kWhole,     // caption equals the whole name: sound sets are folders
};
// Index in `captions` of the item `name` names, or -1.
int FindCaption(const std::vector<std::string>& captions, std::string_view name,
                CaptionMatch match);

// Index in `captions` of the theme that is applied at start: `theme_setting` is the item
// index saved in the settings (the list follows kThemeFixedItems items); -1 names the theme
// "default". An index inside the fixed items or beyond the list, or a missing "default", gives
// the last theme. -1 when there is no theme.
int ThemeAtStart(int theme_setting, const std::vector<std::string>& captions);

}  // namespace mizuto::persist
