// Loading and preparing tile sets and small sets, and the drawn tile size.
#include "ui/content_pictures.h"

#include <algorithm>
#include <cstdint>

#include "ui/legacy_tile_set.h"
#include "ui/picture_file.h"

namespace mizuto::ui {

namespace {

// Old tiles sit on a 38-pixel pitch, 6 pixels in. For example, tile 6 spans x = 234 to 265, which
// lies inside the 304-pixel width.
constexpr int kOldSmallSetPitch = 38;
constexpr int kOldSmallSetOffset = 6;

}  // namespace

// A failed load returns the failed result with a default cell. Otherwise the cell size is taken
// from the picture after conversion, not from the file as read.
TileSetPicture LoadTileSet(const std::filesystem::path& path) {
  TileSetPicture tile_set;
  tile_set.result = LoadPictureFile(path);
  if (!tile_set.result.ok()) return tile_set;
  tile_set.result.picture = ConvertLegacyTileSet(std::move(tile_set.result.picture));
  const Picture& picture = tile_set.result.picture;
  tile_set.cell = core::CellSize(picture.width(), picture.height());
  return tile_set;
}

Picture PrepareSmallSet(Picture picture) {
  // Only a width of exactly 304 marks an old set. Every other picture, including a complete set,
  // passes through untouched.
  if (picture.width() != kOldSmallSetWidth) return picture;
  // Tiles are at most 32 high; a shorter picture gives tiles just as short.
  const int height = std::min(picture.height(), kSmallTileSide);
  Picture strip(kOldSmallSetTiles * kSmallTileSide, height);
  // When the strip comes out empty, the picture is returned as loaded.
  if (strip.empty()) return picture;
  for (int i = 0; i < kOldSmallSetTiles; ++i) {
    const Rect tile{kOldSmallSetPitch * i + kOldSmallSetOffset, 0, kSmallTileSide, height};
    strip.Copy(picture, tile, kSmallTileSide * i, 0);
  }
  return strip;
}

PictureResult LoadSmallSet(const std::filesystem::path& path) {
  PictureResult result = LoadPictureFile(path);
  if (result.ok()) result.picture = PrepareSmallSet(std::move(result.picture));
  return result;
}

// A 256 x 32 strip is complete. A converted old set, 224 x 32, holds seven tiles and is not.
bool SmallSetComplete(const Picture& small_set) {
  return !small_set.empty() && small_set.width() == 8 * small_set.height();
}

core::CellDimensions DisplayedTileSize(int window_width, int window_height,
                                       core::CellDimensions cell) {
  // A cell of no size would divide by zero below; no picture draws no tile.
  if (cell.width <= 0 || cell.height <= 0) return {};
  // The most a tile may take across (a seventeenth of the width) and down (a tenth of the height),
  // at least 2 each. The 64-bit type keeps the cross products below from overflowing.
  std::int64_t b = std::max(window_width / 17, 2);
  std::int64_t c = std::max(window_height / 10, 2);
  // b / c > width / height, compared exactly.
  if (b * cell.height > cell.width * c) {
    // Example: window 1020 x 600 and cell 60 x 80 give b = 60 and c = 60. Since 60 x 80 > 60 x 60,
    // b becomes 60 x 60 / 80 = 45, and the width is later made 46.
    b = c * cell.width / cell.height;
  } else {
    c = b * cell.height / cell.width;
  }
  core::CellDimensions size{static_cast<int>(std::min<std::int64_t>(b, cell.width)),
                            static_cast<int>(std::min<std::int64_t>(c, cell.height))};
  // Evened after the clamp, so an odd cell width clamped to itself ends one pixel wider than the
  // cell.
  if (size.width % 2 != 0) ++size.width;
  return size;
}

}  // namespace mizuto::ui
