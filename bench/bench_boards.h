// The board the render benchmarks draw: the 144-tile Pagoda layout, dealt once by game number 7.
#pragma once

#include <string>

#include "core/deal.h"
#include "core/layout_file.h"

namespace mizuto::bench {

inline const core::Board& Pagoda() {
  static const core::Board board = [] {
    const core::LayoutText layout = core::ParseLayoutText(
        core::ReadFileBytes(std::string(MIZUTO_TEST_DATA_DIR) + "/pagoda144.lay"));
    core::Board b;
    core::RandomGenerator rng;
    core::DealBoard(layout.cells, b, rng, {7, true, 0}, true, {});
    return b;
  }();
  return board;
}

}  // namespace mizuto::bench
