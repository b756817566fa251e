// Builds each face of an old tile-set sheet from its blank tile, mask and symbol.
#include "ui/legacy_tile_set.h"

#include "core/tiles.h"

namespace mizuto::ui {

namespace {

// Symbols sit on a 41 x 51 pitch from (1, 1); masks 312 pixels lower; the blank tile alone.
constexpr int kPitchX = 41;
constexpr int kPitchY = 51;
constexpr int kMaskOffsetY = 312;
constexpr Rect kBlankTile{6, 256, kLegacyCellWidth, kLegacyCellHeight};

}  // namespace

Picture ConvertLegacyTileSet(Picture picture) {
  if (picture.width() != kLegacyTileSetWidth || picture.height() != kLegacyTileSetHeight) {
    return picture;
  }
  Picture grid(core::kTileSetColumns * kLegacyCellWidth, core::kTileSetRows * kLegacyCellHeight);
  grid.Clear(kBlack);
  Picture scratch(kLegacyCellWidth, kLegacyCellHeight);
  for (core::TileFace face = 1; face <= core::kBlankFace; ++face) {
    const core::Cell cell = core::FaceCell(face);
    scratch.Copy(picture, kBlankTile, 0, 0);
    if (face != core::kBlankFace) {
      const int x = cell.column * kPitchX + 1;
      const int y = cell.row * kPitchY + 1;
      const Rect symbol{x, y, kLegacyCellWidth, kLegacyCellHeight};
      const Rect mask{x, y + kMaskOffsetY, kLegacyCellWidth, kLegacyCellHeight};
      scratch.Raster(picture, mask, 0, 0, RasterOp::kAnd);
      scratch.Raster(picture, symbol, 0, 0, RasterOp::kOr);
    }
    grid.Copy(scratch, cell.column * kLegacyCellWidth, cell.row * kLegacyCellHeight);
  }
  return grid;
}

}  // namespace mizuto::ui
