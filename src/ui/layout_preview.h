// What the layout chooser tells of a layout file, and the small picture it shows of it.
#pragma once

#include <string>
#include <string_view>

#include "core/layout_file.h"
#include "ui/picture.h"

namespace mizuto::ui {

struct LayoutSummary {
  std::string comment;
  // Anchored cells of the file, whatever its header says.
  int tiles = 0;
  // Tiles of the grid shown that can be taken at the start.
  int free_tiles = 0;
  // The cells to draw; empty when the header is not a layout header.
  core::LayoutCells grid;
};

LayoutSummary SummariseLayout(std::string_view file_bytes);

// layer 1..5, column 0..33, row 0..19 of an anchored cell. Free unless another tile lies two
// columns left and another two columns right (each within a row of it, same layer), or a tile
// of the layer above overlaps it; nothing lies above layer 5.
bool PreviewTileFree(const core::LayoutCells& grid, int layer, int column, int row);
int CountFreeTiles(const core::LayoutCells& grid);

// The chooser's own preview, or the smaller one of the grid of layouts.
enum class PreviewScale { kChooser, kSmall };

struct IconPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const IconPoint&, const IconPoint&) = default;
};
// Top-left corner of the icon of the cell (layer 1..5, column 0..33, row 0..19).
IconPoint PreviewIconPosition(PreviewScale scale, int layer, int column, int row);

// The two tile icons, opaque, black where transparent: a lone tile, and a tile whose
// neighbour one column right and two rows down hides its lower edge.
struct PreviewIcons {
  Picture tile;
  Picture tile_with_neighbour;
};

// Uses the second icon for this cell.
bool PreviewHasNeighbour(const core::LayoutCells& grid, int layer, int column, int row);

// Fills target with the backdrop stretched over it (black without one), then draws every
// anchored cell of the grid, bottom layer first and right to left so that the tiles on the
// left overlap their neighbours, each icon at its own size.
void PaintLayoutPreview(Picture& target, const Picture& backdrop, const core::LayoutCells& grid,
                        const PreviewIcons& icons, PreviewScale scale);

}  // namespace mizuto::ui
