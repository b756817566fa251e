// Layout grids from a few anchors, and layout files in a temporary folder of the test's own.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "core/layout_file.h"

namespace mizuto::ui::testing {

// Layer, column and row of one tile anchor.
struct Anchor {
  int layer;
  int column;
  int row;
};

// Sets each listed anchor; listing the same anchor twice sets it once.
inline core::LayoutCells Cells(std::initializer_list<Anchor> anchors) {
  core::LayoutCells cells;
  for (const Anchor& a : anchors) cells.SetAnchor(a.layer, a.column, a.row, true);
  return cells;
}

class LayoutFolder {
 public:
  LayoutFolder() {
    // A per-process counter plus the process id give each folder a distinct name, both within one
    // run and across concurrent runs.
    static int made = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("mizuto-layouts-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    // Clears anything left under the same name before the folder is created fresh.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~LayoutFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
  }
  // Copying is disabled so that two objects never remove the same folder.
  LayoutFolder(const LayoutFolder&) = delete;
  LayoutFolder& operator=(const LayoutFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path WriteBytes(const std::string& file_name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / file_name;
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete when its path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  std::filesystem::path Write(const std::string& name, const core::LayoutCells& cells,
                              const std::string& comment) const {
    // Writes the cells and comment as layout text into name.lay.
    return WriteBytes(name + ".lay", core::WriteLayoutText(cells, comment));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace mizuto::ui::testing
