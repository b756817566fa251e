// Tile identity: numbers, match groups, faces, face names and the tile-set picture grid.
#pragma once

#include <cstdint>
#include <string>

namespace mizuto::core {

// 1..144 names one physical tile; 0 is "no tile".
using TileNumber = std::uint16_t;
// 1..42 are pictures, 43 is the blank face, 0 is none.
using TileFace = int;

inline constexpr int kMaxTiles = 144;
inline constexpr TileFace kBlankFace = 43;
// Tile number the face table maps to the blank face.
inline constexpr int kBlankTile = 145;

// Face of a tile number (1..144, and 145 for the blank face); 0 for anything else.
TileFace FaceOfTile(int tile);

// Match group (tile - 1) div 4 for tiles 1..144; -1 for no tile or out of range.
int GroupOfTile(int tile);

// True when a and b are two different tiles of the same match group.
bool TilesMatch(int a, int b);

// Short romanized name of a face ("1".."9", "BAM", "N", ...); empty for unknown faces.
std::string FaceName(TileFace face);

struct Cell {
  int column = -1;
  int row = -1;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Column and row of a face in the 9 x 5 tile-set grid; (-1, -1) for faces without a cell.
Cell FaceCell(TileFace face);

struct CellDimensions {
  int width = 0;
  int height = 0;
  friend bool operator==(const CellDimensions&, const CellDimensions&) = default;
};

inline constexpr int kTileSetColumns = 9;
inline constexpr int kTileSetRows = 5;

// Cell size of a tile-set picture: width div 9 (at least 9), height div 5 (at least 5).
CellDimensions CellSize(int picture_width, int picture_height);

}  // namespace mizuto::core
