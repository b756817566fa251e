// Small files the headless tests lay out in a program folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/picture.h"

namespace mizuto::testing {

// A picture of one colour, as JPEG when the name ends in ".jpg", else as a Windows bitmap; the
// folders on the way are created.
void WritePicture(const std::filesystem::path& path, int width, int height, ui::Colour colour,
                  int jpeg_quality = 90);
// The bytes of text as they are (no line-end conversion); the folders on the way are created.
void WriteText(const std::filesystem::path& path, const std::string& text);

// Every entry of a tree with its size and time of change, to find what a run wrote.
using TreeSnapshot =
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>>;
TreeSnapshot Snapshot(const std::filesystem::path& root);
// The names (relative to root) of the entries made, changed or removed since `before`.
std::vector<std::string> ChangedSince(const TreeSnapshot& before,
                                      const std::filesystem::path& root);
// The names of the regular files of a tree, relative to it, sorted.
std::vector<std::string> FilesUnder(const std::filesystem::path& root);

}  // namespace mizuto::testing
