// Scanning the picture, theme, skin and sound-set folders into menu captions.
#include "persist/content_lists.h"

#include "persist/content_names.h"
#include "persist/ini_value.h"

namespace mizuto::persist {

namespace {

// HasExtension looks for the extension anywhere in the lower-cased name, so "sea.jpg.txt" also
// counts as a picture.
bool IsPicture(std::string_view file) {
  return HasExtension(file, ".jpg") || HasExtension(file, ".bmp");
}

}  // namespace

// Each ".txt" file gives its name minus its last four characters. FilesIn merges the player's twin
// folder with the program's, so a theme found in both folders is listed once. The sort after the
// loop makes the order the same whatever order the folder lists its files in.
std::vector<std::string> ScanThemes(const std::filesystem::path& folder) {
  std::vector<std::string> captions;
  for (const std::string& file : FilesIn(folder)) {
    if (HasExtension(file, ".txt")) captions.push_back(CaptionWithoutExtension(file));
  }
  SortNoCase(captions);
  return captions;
}

std::vector<std::string> ScanPictures(const std::filesystem::path& folder) {
  std::vector<std::string> captions;
  for (const std::string& file : FilesIn(folder)) {
    if (IsPicture(file)) captions.push_back(CaptionWithoutExtension(file));
  }
  SortNoCase(captions);
  return captions;
}

// Captions are cut at the first dot, so "marble.jpg" and "marble.v2.jpg" both give "marble" and
// both entries stay in the list.
std::vector<std::string> ScanSkins(const std::filesystem::path& folder) {
  std::vector<std::string> captions;
  for (const std::string& file : FilesIn(folder)) {
    if (HasExtension(file, ".jpg")) captions.push_back(CaptionUpToFirstDot(file));
  }
  SortNoCase(captions);
  return captions;
}

// Folders whose names start with "." are left out, so dot-named folders never become sound sets.
std::vector<std::string> ScanSoundSets(const std::filesystem::path& folder) {
  std::vector<std::string> sets;
  for (const std::string& name : FoldersIn(folder)) {
    if (!name.starts_with('.')) sets.push_back(name);
  }
  SortNoCase(sets);
  return sets;
}

PictureList ScanPictureFolder(const std::string& folder, const std::string& default_folder) {
  PictureList list{WithTrailingSeparator(folder), ScanPictures(folder)};
  // A folder that cannot be read also yields no captions, so it falls back in the same way as an
  // empty one.
  if (list.captions.empty()) {
    list.folder = WithTrailingSeparator(default_folder);
    list.captions = ScanPictures(list.folder);
  }
  return list;
}

std::filesystem::path PictureFileOfCaption(const std::filesystem::path& folder,
                                           std::string_view caption) {
  // ".jpg" is tried first, so when both "sea.jpg" and "sea.bmp" exist the item loads the JPEG.
  std::filesystem::path file = ExistingFile(folder, std::string(caption) + ".jpg");
  if (file.empty()) file = ExistingFile(folder, std::string(caption) + ".bmp");
  return file;
}

std::filesystem::path SkinFileOfCaption(const std::filesystem::path& folder,
                                        std::string_view caption) {
  std::filesystem::path file = ExistingFile(folder, std::string(caption) + ".jpg");
  if (!file.empty()) return file;
  // Only reached when no file has the exact name; the caption is then matched against each name
  // cut at its first dot.
  std::vector<std::string> files = FilesIn(folder);
  // Sorting first makes the pick stable: with "marble.a.jpg" and "marble.b.jpg", "marble.a.jpg"
  // wins in any directory order.
  SortNoCase(files);
  for (const std::string& name : files) {
    if (HasExtension(name, ".jpg") && EqualsNoCase(CaptionUpToFirstDot(name), caption)) {
      return ExistingFile(folder, name);
    }
  }
  return {};
}

std::filesystem::path DefaultSkinFile(const std::filesystem::path& folder,
                                      const std::vector<std::string>& captions) {
  std::filesystem::path file = SkinFileOfCaption(folder, kDefaultSkinCaption);
  // After ScanSkins's sort, captions.front() is the alphabetically first skin.
  if (file.empty() && !captions.empty()) file = SkinFileOfCaption(folder, captions.front());
  return file;
}

int FindCaption(const std::vector<std::string>& captions, std::string_view name,
                CaptionMatch match) {
  // For kWhole the whole name is used, else the name up to its first dot, lower-cased: "Ice
  // Palace.ogg" becomes "ice palace".
  const std::string wanted =
      LowerAscii(match == CaptionMatch::kWhole ? std::string(name) : CaptionUpToFirstDot(name));
  // Without this check an empty wanted name would match the first caption under kSuffix, since
  // every string ends with "".
  if (wanted.empty()) return -1;
  for (size_t i = 0; i < captions.size(); ++i) {
    const std::string caption = LowerAscii(captions[i]);
    // The first match wins; under kSuffix, "(ogg) ice palace" matches "ice palace".
    if (match == CaptionMatch::kSuffix ? caption.ends_with(wanted) : caption == wanted) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int ThemeAtStart(int theme_setting, const std::vector<std::string>& captions) {
  const int count = static_cast<int>(captions.size());
  if (count == 0) return -1;
  // -1 looks for "default" in any case and falls back to the last theme.
  if (theme_setting == -1) {
    for (int i = 0; i < count; ++i) {
      if (EqualsNoCase(captions[static_cast<size_t>(i)], "default")) return i;
    }
    return count - 1;
  }
  // The saved index counts the four fixed items. Setting 6 gives theme 2; setting 2 gives -2,
  // which like any index past the end yields count - 1.
  const int position = theme_setting - kThemeFixedItems;
  return position >= 0 && position < count ? position : count - 1;
}

}  // namespace mizuto::persist
