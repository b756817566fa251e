// Old 370 x 568 tile sheets become the 9 x 5 grid through blank, mask and symbol.
#include "ui/legacy_tile_set.h"

#include <gtest/gtest.h>

#include "core/tiles.h"

namespace mizuto::ui {
namespace {

constexpr Colour kBlank = Rgb(0x3C, 0x3C, 0x3C);
constexpr Colour kMask = Rgb(0x0F, 0x0F, 0x0F);

// Symbol colour of a face: distinct per face, with bits the mask step leaves room for.
Colour SymbolOf(int face) {
  return Rgb(0x30, face, 0x40);
}

// A sheet where each symbol's left half is its colour and its right half black, each mask's
// left half kMask and its right half white, and the spare areas a loud green that must never
// reach the result.
Picture LegacySheet() {
  Picture sheet(kLegacyTileSetWidth, kLegacyTileSetHeight);
  sheet.Clear(Rgb(0, 255, 0));
  sheet.FillRect({6, 256, 40, 50}, kBlank);
  for (int face = 1; face < core::kBlankFace; ++face) {
    const core::Cell cell = core::FaceCell(face);
    const int x = cell.column * 41 + 1;
    const int y = cell.row * 51 + 1;
    sheet.FillRect({x, y, 20, 50}, SymbolOf(face));
    sheet.FillRect({x + 20, y, 20, 50}, kBlack);
    sheet.FillRect({x, y + 312, 20, 50}, kMask);
    sheet.FillRect({x + 20, y + 312, 20, 50}, kWhite);
  }
  return sheet;
}

TEST(LegacyTileSet, BuildsEachFaceFromBlankMaskAndSymbol) {
  const Picture grid = ConvertLegacyTileSet(LegacySheet());
  ASSERT_EQ(grid.width(), 360);
  ASSERT_EQ(grid.height(), 250);
  EXPECT_EQ(core::CellSize(grid.width(), grid.height()), (core::CellDimensions{40, 50}));
  for (int face = 1; face < core::kBlankFace; ++face) {
    const core::Cell cell = core::FaceCell(face);
    const int x = cell.column * 40;
    const int y = cell.row * 50;
    // Left: (blank AND mask) OR symbol = (0x0C, 0x0C, 0x0C) | symbol.
    EXPECT_EQ(grid.GetPixel(x + 5, y + 5), SymbolOf(face) | Rgb(0x0C, 0x0C, 0x0C)) << face;
    EXPECT_EQ(grid.GetPixel(x + 19, y + 49), SymbolOf(face) | Rgb(0x0C, 0x0C, 0x0C)) << face;
    // Right: the white mask keeps the blank and the black symbol adds nothing.
    EXPECT_EQ(grid.GetPixel(x + 30, y + 25), kBlank) << face;
    EXPECT_EQ(grid.GetPixel(x + 39, y), kBlank) << face;
  }
}

TEST(LegacyTileSet, BlankFaceIsTheBlankTileAlone) {
  const Picture grid = ConvertLegacyTileSet(LegacySheet());
  const core::Cell blank = core::FaceCell(core::kBlankFace);
  for (auto [dx, dy] : {std::pair{0, 0}, {10, 10}, {39, 49}}) {
    EXPECT_EQ(grid.GetPixel(blank.column * 40 + dx, blank.row * 50 + dy), kBlank);
  }
  // The cells of rows 3 and 4 that hold no face carry nothing from the sheet.
  EXPECT_NE(grid.GetPixel(8 * 40 + 5, 3 * 50 + 5), Rgb(0, 255, 0));
  EXPECT_NE(grid.GetPixel(8 * 40 + 5, 4 * 50 + 5), Rgb(0, 255, 0));
}

TEST(LegacyTileSet, OtherSizesStayAsTheyAre) {
  for (auto [w, h] : {std::pair{369, 568}, {370, 567}, {360, 250}}) {
    Picture picture(w, h);
    picture.SetPixel(3, 4, Rgb(1, 2, 3));
    const Picture result = ConvertLegacyTileSet(picture);
    EXPECT_EQ(result.width(), w);
    EXPECT_EQ(result.height(), h);
    EXPECT_EQ(result.GetPixel(3, 4), Rgb(1, 2, 3));
  }
  EXPECT_TRUE(ConvertLegacyTileSet(Picture()).empty());
}

}  // namespace
}  // namespace mizuto::ui
