// Layout summaries, the free-tile rule of the chooser and the preview painter.
#include "ui/layout_preview.h"

namespace mizuto::ui {

namespace {

// Any layer outside 1..kLayoutLayers or any cell off the grid counts as empty, so the neighbour
// probes (two columns aside, a row up or down, the layer above) can run past every edge without
// reaching grid.Anchor; a layer-5 tile probing layer 6 gets false, so nothing lies above it.
bool AnchorAt(const core::LayoutCells& grid, int layer, int column, int row) {
  if (layer < 1 || layer > core::kLayoutLayers) return false;
  if (column < 0 || column >= core::kLayoutColumns || row < 0 || row >= core::kLayoutRows) {
    return false;
  }
  return grid.Anchor(layer, column, row);
}

// Checks rows row-1, row and row+1 of one column, because a tile anchored a row higher or lower
// still overlaps this one.
bool AnyInRows(const core::LayoutCells& grid, int layer, int column, int row) {
  for (int dy = -1; dy <= 1; ++dy) {
    if (AnchorAt(grid, layer, column, row + dy)) return true;
  }
  return false;
}

// Pixel steps per layer, column and row, plus margins: x grows with layer and column, and y grows
// with row but shrinks with layer, so upper layers sit up and to the right.
struct ScaleSteps {
  int layer_x, column_x, left, row_y, layer_y, top;
};

constexpr ScaleSteps kChooserSteps{3, 5, 14, 6, 3, 16};
constexpr ScaleSteps kSmallSteps{2, 4, 5, 5, 2, 0};

}  // namespace

// For example, layer 1, column 10, row 4 is blocked when layer 1 anchors something at column 8
// (rows 3..5) and at column 12 (rows 3..5); one side alone leaves it free. The layer above covers
// a 3 x 3 block of columns 9..11 and rows 3..5.
bool PreviewTileFree(const core::LayoutCells& grid, int layer, int column, int row) {
  const bool blocked =
      AnyInRows(grid, layer, column - 2, row) && AnyInRows(grid, layer, column + 2, row);
  if (blocked) return false;
  for (int dx = -1; dx <= 1; ++dx) {
    if (AnyInRows(grid, layer + 1, column + dx, row)) return false;
  }
  return true;
}

// Visits only anchored cells, so an empty grid gives 0.
int CountFreeTiles(const core::LayoutCells& grid) {
  int free = 0;
  for (int layer = 1; layer <= core::kLayoutLayers; ++layer) {
    for (int row = 0; row < core::kLayoutRows; ++row) {
      for (int column = 0; column < core::kLayoutColumns; ++column) {
        if (grid.Anchor(layer, column, row) && PreviewTileFree(grid, layer, column, row)) ++free;
      }
    }
  }
  return free;
}

LayoutSummary SummariseLayout(std::string_view file_bytes) {
  core::LayoutText text = core::ParseLayoutText(file_bytes);
  LayoutSummary summary;
  summary.comment = std::move(text.comment);
  // Counted from the parsed cells before the header check, so a foreign file still reports its
  // tiles.
  summary.tiles = text.cells.AnchorCount();
  // A file with a foreign header still tells how many cells it anchors, but shows nothing.
  if (core::IsLayoutHeader(text.header)) summary.grid = text.cells;
  // Counted on summary.grid rather than text.cells, so it is 0 whenever the grid is left empty.
  summary.free_tiles = CountFreeTiles(summary.grid);
  return summary;
}

// For example, layer 2, column 3, row 4 gives (3+15+14, 24-3+16) = (32, 37) in the chooser and
// (2+12+5, 20-2+0) = (19, 18) small.
IconPoint PreviewIconPosition(PreviewScale scale, int layer, int column, int row) {
  const ScaleSteps& s = scale == PreviewScale::kChooser ? kChooserSteps : kSmallSteps;
  return {s.layer_x * (layer - 1) + s.column_x * column + s.left,
          s.row_y * row - s.layer_y * (layer - 1) + s.top};
}

// AnchorAt gives false past column 33 or row 19, so edge cells use the plain icon.
bool PreviewHasNeighbour(const core::LayoutCells& grid, int layer, int column, int row) {
  return AnchorAt(grid, layer, column + 1, row + 2);
}

void PaintLayoutPreview(Picture& target, const Picture& backdrop, const core::LayoutCells& grid,
                        const PreviewIcons& icons, PreviewScale scale) {
  if (target.empty()) return;
  if (backdrop.empty()) {
    target.Clear(kBlack);
  } else {
    target.StretchCopy(backdrop, backdrop.Bounds(), target.Bounds());
  }
  // Later icons cover earlier ones, so ascending layers put upper tiles on top, and descending
  // columns let left tiles overlap their right neighbours.
  for (int layer = 1; layer <= core::kLayoutLayers; ++layer) {
    for (int column = core::kLayoutColumns - 1; column >= 0; --column) {
      for (int row = 0; row < core::kLayoutRows; ++row) {
        if (!grid.Anchor(layer, column, row)) continue;
        const Picture& icon =
            PreviewHasNeighbour(grid, layer, column, row) ? icons.tile_with_neighbour : icons.tile;
        const IconPoint at = PreviewIconPosition(scale, layer, column, row);
        // Black in the icon is the transparent key, letting the backdrop or the tiles beneath show
        // through.
        target.CopyTransparent(icon, icon.Bounds(), at.x, at.y, kBlack);
      }
    }
  }
}

}  // namespace mizuto::ui
