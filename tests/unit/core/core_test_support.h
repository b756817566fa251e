// Shared helpers of the core tests: a recording host, fixture loading and board building.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "core/board.h"
#include "core/host.h"
#include "core/layout_file.h"

namespace mizuto::core::testing {

// Records every request the logic makes of the program.
class RecordingHost : public Host {
 public:
  std::vector<std::string> sounds;
  std::vector<std::string> statuses;
  std::vector<int> bounces;
  int rebuilds = 0;
  int redraws = 0;
  int clock_restarts = 0;
  int side_panel_refreshes = 0;
  int selection_messages = 0;
  int shuffle_messages = 0;
  std::vector<std::pair<int, int>> matched;
  // Sparks asked for: at a tile (tile, count) or at a cell (column, row, count).
  std::vector<std::pair<int, int>> tile_sparks;
  std::vector<std::tuple<float, float, int>> cell_sparks;

  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  void ShowStatus(const std::string& text) override { statuses.push_back(text); }
  void SetStatusBounce(int step) override { bounces.push_back(step); }
  std::string Translate(const std::string& english) override { return english; }
  void RebuildTiles() override { ++rebuilds; }
  void Redraw() override { ++redraws; }
  void RestartClock() override { ++clock_restarts; }
  void RefreshSidePanel() override { ++side_panel_refreshes; }
  void OnPairMatched(TileNumber a, TileNumber b) override { matched.emplace_back(a, b); }
  void OnSelectionChanged() override { ++selection_messages; }
  void OnShuffled() override { ++shuffle_messages; }
  void EmitParticlesAtTile(TileNumber tile, int count) override {
    tile_sparks.emplace_back(tile, count);
  }
  void EmitParticlesAtCell(float column, float row, int count) override {
    cell_sparks.emplace_back(column, row, count);
  }
};

inline std::string FixturePath(const std::string& name) {
  return std::string(MIZUTO_TEST_DATA_DIR) + "/" + name;
}

inline LayoutCells LoadFixture(const std::string& name) {
  return ParseLayoutText(ReadFileBytes(FixturePath(name))).cells;
}

// Places tiles directly on an empty board: {tile, x, y, z} in board coordinates.
struct Placed {
  int tile, x, y, z;
};
inline Board MakeBoard(std::initializer_list<Placed> tiles, int tile_count = 144) {
  Board b;
  b.tile_count = static_cast<std::uint16_t>(tile_count);
  for (const auto& p : tiles) {
    b.Place(p.tile, MakePosition(p.x, p.y, p.z));
    ++b.tiles_left;
  }
  return b;
}

// Checks the board's cells and positions agree: every tile on the board sits in its cell,
// every occupied playing cell names a tile that points back at it. Returns the tiles found.
int ConsistentTileCount(const Board& b);

}  // namespace mizuto::core::testing
