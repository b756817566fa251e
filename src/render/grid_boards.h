// The boards of Clicks, Slider, Hashira and Kumika as boxes in the scene: pieces that show a
// small-tile face, and plain boxes (frames, plates, holes) that only wear the border.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/board_projection.h"

namespace mizuto::render {

inline constexpr int kClicksColumns = 18, kClicksRows = 12;
inline constexpr int kSliderSize = kSliderCells;
inline constexpr int kKumikaSize = 8;

// Cells as the games keep them: 0 empty, else the kind (1..7; 7 is Slider's joker).
// Clicks: [column - 1][row - 1], rows from the top.
using ClicksGrid = std::array<std::array<std::uint8_t, kClicksRows>, kClicksColumns>;
// Slider: [i - 1][j - 1], i across, j down.
using SliderGrid = std::array<std::array<std::uint8_t, kSliderSize>, kSliderSize>;

struct HashiraTile {
  float px = 0.0f;  // well units, 32 per cell
  float py = 0.0f;
  int kind = 0;         // 0..5
  bool hidden = false;  // a flashing tile on its off step
};

struct KumikaTile {
  std::uint8_t kind = 0;  // 0 empty
  float x = 0.0f;         // current drawing position, moving toward the cell's target
  float y = 0.0f;
};
// [c - 1][r - 1], rows from the bottom.
using KumikaGrid = std::array<std::array<KumikaTile, kKumikaSize>, kKumikaSize>;

struct GridPiece {
  TileBox box;
  int piece = 0;     // small-tile index 0..7 (7 the joker)
  int material = 1;  // palette index of its face: the base, or a mark
  // The share of the face picture cut off at its top (a piece clipped by the well's top).
  float face_cut = 0.0f;
};

struct GridBoard {
  std::vector<TileBox> plain;  // drawn first, border texture only
  std::vector<GridPiece> pieces;
  // Thin dark strips between the cells (flat: no depth), drawn over the plain boxes and under
  // the pieces so that empty cells can be told apart.
  std::vector<TileBox> lines;
};

GridBoard ClicksBoard(const ClicksGrid& grid, const SceneFactors& f);
// Holes sink back and show no face; the plate behind covers every cell with a margin and
// carries the lines between the cells.
GridBoard SliderBoard(const SliderGrid& grid, const SceneFactors& f, bool go_3d, bool emphasize_3d);
// Pieces above the well (a column entering, or the last one at the end) show only below the
// well's top.
GridBoard HashiraBoard(const std::vector<HashiraTile>& tiles, const SceneFactors& f);
GridBoard KumikaBoard(const KumikaGrid& grid, const SceneFactors& f);

// The kind a piece shows: kind k is small tile k - 1; out-of-range kinds show the joker.
int SmallTileOfKind(int kind);

}  // namespace mizuto::render
