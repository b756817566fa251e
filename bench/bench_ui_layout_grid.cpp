// The grid of layouts turning a page: nine previews read from their files and drawn (cold,
// the cache empty) or taken from the preview cache (warm), over 80 layouts in a temp folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/layout_file.h"
#include "ui/dialog_extended_choose.h"

namespace mizuto::ui {
namespace {

constexpr int kLayouts = 80;

// A fixed pseudo-random heap of tiles: each layer keeps part of the cells of the one below.
core::LayoutCells HeapOfTiles(std::uint32_t seed) {
  core::LayoutCells cells;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 24;
  };
  for (int row = 0; row < core::kLayoutRows; row += 2) {
    for (int column = 0; column < core::kLayoutColumns; column += 2) {
      if (next() < 150) cells.SetAnchor(1, column, row, true);
    }
  }
  for (int layer = 2; layer <= core::kLayoutLayers; ++layer) {
    for (int row = 0; row < core::kLayoutRows; row += 2) {
      for (int column = 0; column < core::kLayoutColumns; column += 2) {
        if (cells.Anchor(layer - 1, column, row) && next() < 110) {
          cells.SetAnchor(layer, column, row, true);
        }
      }
    }
  }
  return cells;
}

class LayoutFolder {
 public:
  LayoutFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("mizuto-bench-layouts-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
    for (int i = 0; i < kLayouts; ++i) {
      names_.push_back("Layout " + std::to_string(i));
      std::ofstream(path_ / (names_.back() + ".lay"), std::ios::binary) << core::WriteLayoutText(
          HeapOfTiles(static_cast<std::uint32_t>(i) * 7919u + 1u), "Heap " + std::to_string(i));
    }
  }
  ~LayoutFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::filesystem::path path_;
  std::vector<std::string> names_;
};

const LayoutFolder& Folder() {
  static const LayoutFolder folder;
  return folder;
}

Picture Backdrop() {
  Picture backdrop(320, 240);
  backdrop.Clear(Rgb(30, 70, 40));
  return backdrop;
}

// Back and forth between two pages in the middle of the list.
void TurnPages(benchmark::State& state, bool cold) {
  const LayoutFolder& folder = Folder();
  auto cache = std::make_shared<LayoutPreviewCache>(GridPreviewLook(Backdrop(), {}));
  TExtendedChoose grid({folder.path(), folder.names(), 36, {}}, cache);
  bool forward = true;
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      cache->Clear();
      state.ResumeTiming();
    }
    if (forward) {
      grid.PageForward();
    } else {
      grid.PageBack();
    }
    forward = !forward;
    benchmark::DoNotOptimize(grid.index());
  }
}

void BM_LayoutGridPageCold(benchmark::State& state) {
  TurnPages(state, true);
}
void BM_LayoutGridPageWarm(benchmark::State& state) {
  TurnPages(state, false);
}
BENCHMARK(BM_LayoutGridPageCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutGridPageWarm)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mizuto::ui
