// Small layouts written by tests into a program folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "core/deal.h"
#include "core/layout_file.h"

namespace mizuto::testing {

// Four tiles far apart on one row: every tile is free, so any order of pairs finishes.
inline void WriteFourFreeTilesLayout(const std::filesystem::path& path,
                                     const std::string& comment = "Four Corners") {
  core::LayoutCells cells;
  for (int column : {2, 8, 14, 20}) cells.SetAnchor(1, column, 4, true);
  std::ofstream(path, std::ios::binary) << core::WriteLayoutText(cells, comment);
}

// Four tiles side by side: the two in the middle are held by their neighbours.
inline void WriteRowOfFourLayout(const std::filesystem::path& path) {
  core::LayoutCells cells;
  for (int column : {10, 12, 14, 16}) cells.SetAnchor(1, column, 4, true);
  std::ofstream(path, std::ios::binary) << core::WriteLayoutText(cells, "Row of Four");
}

// Four tiles stacked on one spot: only the top one is ever free, so no move exists.
inline void WriteTowerLayout(const std::filesystem::path& path) {
  core::LayoutCells cells;
  for (int layer = 1; layer <= 4; ++layer) cells.SetAnchor(layer, 10, 4, true);
  std::ofstream(path, std::ios::binary) << core::WriteLayoutText(cells, "Tower");
}

// The 144-tile Pagoda of the test data, dealt by game number 7: a whole board.
inline core::Board DealtPagoda() {
  const core::LayoutText layout = core::ParseLayoutText(
      core::ReadFileBytes(std::string(MIZUTO_TEST_DATA_DIR) + "/pagoda144.lay"));
  core::Board board;
  core::RandomGenerator rng;
  core::DealBoard(layout.cells, board, rng, {7, true, 0}, true, {});
  return board;
}

}  // namespace mizuto::testing
