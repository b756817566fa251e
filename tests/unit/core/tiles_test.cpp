// Tests of tile numbers, match groups, faces, face names and the tile-set grid.
#include "core/tiles.h"

#include <gtest/gtest.h>

#include <set>

namespace mizuto::core {
namespace {

// Tiles 1–108 share a face in fours, so tile 108 gives (108 − 1) / 4 + 1 = 27. Tiles 109–116 each
// have a face of their own (28–35). From 117 the tiles again go four to a face (128 gives 38, 144
// gives 42). Tile 145 gives 43, and 0 or 146 give no face.
TEST(Tiles, FaceOfTileFollowsTheTable) {
  struct Case {
    int tile;
    TileFace face;
  } const cases[] = {{1, 1},    {4, 1},    {5, 2},    {108, 27}, {109, 28}, {112, 31},
                     {113, 32}, {116, 35}, {117, 36}, {120, 36}, {121, 37}, {128, 38},
                     {129, 39}, {144, 42}, {145, 43}, {0, 0},    {146, 0}};
  for (const auto& c : cases) EXPECT_EQ(FaceOfTile(c.tile), c.face) << "tile " << c.tile;
}

// Each pair is checked in both orders, so matching must be symmetric. 109 and 112 match although
// their faces differ, because the group decides. 7 does not match itself, and tile 0 matches
// nothing.
TEST(Tiles, MatchingGoesByGroup) {
  struct Case {
    int a, b;
    bool match;
  } const cases[] = {
      {109, 112, true},  // flowers
      {113, 116, true},  // seasons
      {109, 113, false}, {117, 120, true}, {120, 121, false}, {1, 4, true},     {4, 5, false},
      {7, 7, false},     {0, 0, false},    {0, 1, false},     {144, 141, true}, {145, 144, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TilesMatch(c.a, c.b), c.match) << c.a << " / " << c.b;
    EXPECT_EQ(TilesMatch(c.b, c.a), c.match) << c.b << " / " << c.a;
  }
}

// Groups 0–35 must each receive exactly four of the tiles 1..kMaxTiles. Tile 0 gives group −1,
// which would index outside count, so it is checked apart.
TEST(Tiles, EveryGroupHoldsFourTiles) {
  int count[36] = {};
  for (int t = 1; t <= kMaxTiles; ++t) ++count[GroupOfTile(t)];
  for (int g = 0; g < 36; ++g) EXPECT_EQ(count[g], 4);
  EXPECT_EQ(GroupOfTile(0), -1);
}

// Numbered faces repeat their numeral in each suit: 10 gives "1" and 27 gives "9". Faces 43 and 0
// have an empty name.
TEST(Tiles, FaceNames) {
  struct Case {
    TileFace face;
    const char* name;
  } const cases[] = {{1, "1"},    {9, "9"},    {10, "1"},   {27, "9"},  {28, "BAM"},
                     {31, "ORC"}, {32, "WIN"}, {35, "AUT"}, {36, "D1"}, {38, "D3"},
                     {39, "N"},   {42, "W"},   {43, ""},    {0, ""}};
  for (const auto& c : cases) EXPECT_EQ(FaceName(c.face), c.name) << "face " << c.face;
}

// The cases lay faces 19–27 along row 0, 10–18 along row 1 and 1–9 along row 2, while the sixteen
// faces 28–43 fill columns 0–7 of rows 3 and 4. Face 44 has no cell and gets {-1, -1}.
TEST(Tiles, FaceCellsAreDistinctAndMatchTheGrid) {
  struct Case {
    TileFace face;
    Cell cell;
  } const cases[] = {{19, {0, 0}}, {27, {8, 0}}, {10, {0, 1}}, {1, {0, 2}},  {9, {8, 2}},
                     {32, {0, 3}}, {35, {3, 3}}, {39, {4, 3}}, {42, {7, 3}}, {28, {0, 4}},
                     {31, {3, 4}}, {36, {4, 4}}, {38, {6, 4}}, {43, {7, 4}}, {44, {-1, -1}}};
  for (const auto& c : cases) EXPECT_EQ(FaceCell(c.face), c.cell) << "face " << c.face;
  // Every face from 1 to kBlankFace must own a distinct cell, so inserting its column and row must
  // never find them already taken.
  std::set<std::pair<int, int>> seen;
  for (TileFace f = 1; f <= kBlankFace; ++f) {
    const Cell cell = FaceCell(f);
    EXPECT_TRUE(seen.insert({cell.column, cell.row}).second) << "face " << f;
    // Rows 0–2 may use columns 0–8, rows 3 and 4 only columns 0–7.
    EXPECT_LT(cell.column, 8 + (cell.row < 3 ? 1 : 0)) << "column 8 of rows 3, 4 stays empty";
  }
}

// The cases agree with fitting the width into nine columns and the height into five rows, rounding
// down: 369 × 568 gives 41 × 113. A size below 9 × 5 is raised to 9 × 5, as 80 × 24 and 0 × 0
// show.
TEST(Tiles, CellSizeHasMinimums) {
  struct Case {
    int w, h;
    CellDimensions cell;
  } const cases[] = {{360, 250, {40, 50}},
                     {369, 568, {41, 113}},
                     {80, 24, {9, 5}},
                     {0, 0, {9, 5}},
                     {900, 500, {100, 100}}};
  for (const auto& c : cases) EXPECT_EQ(CellSize(c.w, c.h), c.cell) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace mizuto::core
