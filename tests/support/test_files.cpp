/*
 * Writes solid-colour pictures and raw text files for tests, creating parent folders first. It
 * also snapshots a directory tree as relative name, size and write time, so a later call can
 * report what changed or list the regular files.
 */
#include "support/test_files.h"

#include <fstream>
#include <system_error>

#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::testing {

namespace fs = std::filesystem;

void WritePicture(const fs::path& path, int width, int height, ui::Colour colour,
                  int jpeg_quality) {
  ui::Picture picture(width, height);
  picture.Clear(colour);
  // The extension test is exact and case-sensitive: "a.JPG" or "a.jpeg" is written as a bitmap.
  const ui::EncodeResult encoded =
      path.extension() == ".jpg" ? ui::EncodeJpeg(picture, jpeg_quality) : ui::EncodeBmp(picture);
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(encoded.bytes.data()),
             static_cast<std::streamsize>(encoded.bytes.size()));
}

void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TreeSnapshot Snapshot(const fs::path& root) {
  TreeSnapshot files;
  std::error_code error;
  // With the error_code form, a missing root yields an empty snapshot, and a failing step ends the
  // walk with what was gathered instead of throwing.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = fs::relative(it->path(), root).string();
    // Folders record size 0, so only their write time can mark them changed.
    files[name] = {it->is_regular_file() ? it->file_size() : 0, it->last_write_time()};
  }
  return files;
}

std::vector<std::string> ChangedSince(const TreeSnapshot& before, const fs::path& root) {
  const TreeSnapshot now = Snapshot(root);
  std::vector<std::string> changed;
  for (const auto& [name, state] : now) {
    const auto old = before.find(name);
    // New and changed names come first, in the map's sorted order, then removed ones with a
    // suffix.
    if (old == before.end() || old->second != state) changed.push_back(name);
  }
  for (const auto& [name, state] : before) {
    if (!now.contains(name)) changed.push_back(name + " (removed)");
  }
  return changed;
}

std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& [name, state] : Snapshot(root)) {
    // The map keys are sorted, so the list is too.
    if (fs::is_regular_file(root / name)) files.push_back(name);
  }
  return files;
}

}  // namespace mizuto::testing
