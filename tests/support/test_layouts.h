// Small layouts written by tests into a program folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/layout_file.h"

namespace mizuto::testing {

// Four tiles far apart on one row: every tile is free, so any order of pairs finishes.
inline void WriteFourFreeTilesLayout(const std::filesystem::path& path,
                                     const std::string& comment = "Four Corners") {
  core::LayoutCells cells;
  for (int column : {2, 8, 14, 20}) cells.SetAnchor(1, column, 4, true);
  std::ofstream(path, std::ios::binary) << core::WriteLayoutText(cells, comment);
}

}  // namespace mizuto::testing
