// How content files become menu captions, and the name checks shared by every content folder.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mizuto::persist {

// The file name without its last four characters (the extension): "Arena.lay" -> "Arena".
std::string CaptionWithoutExtension(std::string_view file_name);
// The file name up to its first ".": "bubbles.old.jpg" -> "bubbles".
std::string CaptionUpToFirstDot(std::string_view file_name);
// Whether the lower-cased name contains the lower-cased extension anywhere, as file-type tests
// of the content folders are made.
bool HasExtension(std::string_view file_name, std::string_view extension);

// Sorts without regard to ASCII case; names equal but for case keep their order.
void SortNoCase(std::vector<std::string>& names);

// A name that stays inside its folder when joined to it: not empty, no "/" or "\", not "." or
// "..", no control characters. Names read from files must pass before they become paths.
bool IsPlainName(std::string_view name);

// Names of the regular files (or of the folders) of `folder` and of the player's twin of it
// (content_roots.h), each once, unsorted; empty when neither can be read.
std::vector<std::string> FilesIn(const std::filesystem::path& folder);
std::vector<std::string> FoldersIn(const std::filesystem::path& folder);

// `folder` / `file_name`, matched without regard to case, the player's copy first; an empty
// path when no such regular file exists or the name is not plain.
std::filesystem::path ExistingFile(const std::filesystem::path& folder, std::string_view file_name);

// A folder path as the content code keeps it: with a trailing separator.
std::string WithTrailingSeparator(std::string folder);

}  // namespace mizuto::persist
