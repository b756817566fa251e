// Tile identity tables: faces, groups, names and the tile-set grid.
#include "core/tiles.h"

namespace mizuto::core {

// Tiles 1..108 have four per face, so tile 5 is face 2. Tiles 109..116 have one face each, 28..35.
// Tiles 117..144 have four per face, 36..42. Any other value gives 0.
TileFace FaceOfTile(int tile) {
  if (tile >= 1 && tile <= 108) return (tile - 1) / 4 + 1;
  if (tile >= 109 && tile <= 116) return tile - 109 + 28;        // flowers 28..31, seasons 32..35
  if (tile >= 117 && tile <= 144) return (tile - 117) / 4 + 36;  // dragons 36..38, winds 39..42
  if (tile == kBlankTile) return kBlankFace;
  return 0;
}

int GroupOfTile(int tile) {
  if (tile < 1 || tile > kMaxTiles) return -1;
  return (tile - 1) / 4;
}

bool TilesMatch(int a, int b) {
  // A tile never matches itself, and out-of-range tiles (group -1) never match anything.
  if (a == b) return false;
  const int ga = GroupOfTile(a);
  return ga >= 0 && ga == GroupOfTile(b);
}

std::string FaceName(TileFace face) {
  static const char* const kNames[] = {"BAM", "PLUM", "MUM", "ORC", "WIN", "SPR", "SUM", "AUT",
                                       "D1",  "D2",   "D3",  "N",   "S",   "E",   "W"};
  // Faces 1..27 give the digit of (face - 1) % 9 + 1, so face 12 gives "3".
  if (face >= 1 && face <= 27) return std::string(1, static_cast<char>('1' + (face - 1) % 9));
  if (face >= 28 && face <= 42) return kNames[face - 28];
  return {};
}

// Returns the face's column and row in the tile-set grid, so face 20 gives {1, 0}. Unknown faces
// return a default Cell.
Cell FaceCell(TileFace face) {
  if (face >= 19 && face <= 27) return {face - 19, 0};
  if (face >= 10 && face <= 18) return {face - 10, 1};
  if (face >= 1 && face <= 9) return {face - 1, 2};
  if (face >= 32 && face <= 35) return {face - 32, 3};
  if (face >= 39 && face <= 42) return {face - 39 + 4, 3};
  if (face >= 28 && face <= 31) return {face - 28, 4};
  if (face >= 36 && face <= 38) return {face - 36 + 4, 4};
  if (face == kBlankFace) return {7, 4};
  return {};
}

// The picture is split evenly into the set's grid, and each cell is never smaller than 9 by 5.
CellDimensions CellSize(int picture_width, int picture_height) {
  int w = picture_width / kTileSetColumns;
  int h = picture_height / kTileSetRows;
  if (w < 9) w = 9;
  if (h < 5) h = 5;
  return {w, h};
}

}  // namespace mizuto::core
