// Layout previews: what a file tells (comment, tiles, free tiles, the grid shown) and where
// each tile's icon lands, in which order and which of the two icons.
#include "ui/layout_preview.h"

#include <gtest/gtest.h>

#include "layout_fixtures.h"
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {
namespace {

using testing::Anchor;
using testing::Cells;

// A tile is blocked when the same layer holds anchors exactly two columns left and two columns
// right, each at most one row off. It is covered by an anchor on the next layer up that is at most
// one column and one row off. A tile is free unless it is blocked or covered.
TEST(PreviewFreeTileTest, BlockedOnBothSidesOrCoveredFromAbove) {
  struct Case {
    const char* what;
    std::initializer_list<Anchor> others;
    Anchor tile;
    bool free;
  };
  const Case cases[] = {
      {"alone", {}, {1, 10, 8}, true},
      {"a neighbour on one side only", {{1, 8, 8}}, {1, 10, 8}, true},
      {"neighbours two columns left and right", {{1, 8, 8}, {1, 12, 8}}, {1, 10, 8}, false},
      {"each side one row off, in opposite ways", {{1, 8, 7}, {1, 12, 9}}, {1, 10, 8}, false},
      {"a side two rows off does not block", {{1, 8, 6}, {1, 12, 8}}, {1, 10, 8}, true},
      {"one column off is not a side", {{1, 9, 8}, {1, 12, 8}}, {1, 10, 8}, true},
      {"three columns off is not a side", {{1, 7, 8}, {1, 12, 8}}, {1, 10, 8}, true},
      {"sides on another layer do not block", {{2, 8, 8}, {2, 12, 8}}, {1, 10, 8}, true},
      {"a corner of the layer above covers", {{2, 11, 9}}, {1, 10, 8}, false},
      {"the opposite corner covers too", {{2, 9, 7}}, {1, 10, 8}, false},
      {"two columns off above does not cover", {{2, 12, 8}}, {1, 10, 8}, true},
      {"two layers above does not cover", {{3, 10, 8}}, {1, 10, 8}, true},
      {"the layer below does not cover", {{1, 10, 8}}, {2, 10, 8}, true},
      {"at the left edge nothing blocks", {{1, 2, 8}}, {1, 0, 8}, true},
      {"on the top layer, blocked", {{5, 8, 8}, {5, 12, 8}}, {5, 10, 8}, false},
      {"on the top layer, nothing covers", {}, {5, 10, 8}, true},
  };
  for (const Case& c : cases) {
    // The other anchors go in first and the tested tile last. In the lower-layer case, the other
    // anchor sits on layer 1 below a tested tile on layer 2.
    core::LayoutCells grid = Cells(c.others);
    grid.SetAnchor(c.tile.layer, c.tile.column, c.tile.row, true);
    EXPECT_EQ(PreviewTileFree(grid, c.tile.layer, c.tile.column, c.tile.row), c.free) << c.what;
  }
}

TEST(PreviewFreeTileTest, CountsEveryFreeTileOfTheGrid) {
  // A row of three: the middle one is blocked. A tile above the right one covers it.
  const core::LayoutCells grid = Cells({{1, 4, 4}, {1, 6, 4}, {1, 8, 4}, {2, 8, 5}});
  EXPECT_EQ(CountFreeTiles(grid), 2);  // the left one and the one above
  EXPECT_EQ(CountFreeTiles(core::LayoutCells{}), 0);
}

TEST(LayoutSummaryTest, ReadsCommentTilesFreeTilesAndGrid) {
  const core::LayoutCells grid = Cells({{1, 4, 4}, {1, 6, 4}, {1, 8, 4}, {2, 6, 4}});
  // Columns 4 and 8 have one neighbour each and are free, and the upper tile is free. The middle
  // tile is blocked and also covered, giving 4 tiles of which 3 are free.
  const LayoutSummary summary = SummariseLayout(core::WriteLayoutText(grid, "Small bridge"));
  EXPECT_EQ(summary.comment, "Small bridge");
  EXPECT_EQ(summary.tiles, 4);
  EXPECT_EQ(summary.free_tiles, 3);  // the middle one is blocked and covered
  EXPECT_EQ(summary.grid, grid);
}

TEST(LayoutSummaryTest, AForeignHeaderCountsTilesButShowsNoGrid) {
  const char* const headers[] = {"Mizuto 3.0", "Mizuto 6.0", "Mizuto 2.0", "", "mizuto 3.0"};
  for (const char* header : headers) {
    // Forty zero cells followed by 1101 give three set cells. The tile count comes from the text
    // whether or not IsLayoutHeader accepts the header, while the grid and free count are filled
    // only for accepted headers.
    const std::string text = std::string(header) + "\r\nNote\r\n" + std::string(40, '0') + "1101";
    const LayoutSummary summary = SummariseLayout(text);
    const bool known = core::IsLayoutHeader(header);
    EXPECT_EQ(summary.comment, "Note") << header;
    EXPECT_EQ(summary.tiles, 3) << header;
    EXPECT_EQ(summary.grid.AnchorCount(), known ? 3 : 0) << header;
    EXPECT_EQ(summary.free_tiles, known ? 3 : 0) << header;
  }
}

TEST(PreviewIconTest, PositionsFollowLayerColumnAndRow) {
  struct Case {
    PreviewScale scale;
    Anchor cell;
    IconPoint at;
  };
  // The chooser cases fit x = 14 + 5 * column + 3 * (layer - 1) and y = 16 + 6 * row - 3 * (layer
  // - 1); for example (3, 33, 19) gives 185 and 124. The small cases fit x = 5 + 4 * column + 2 *
  // (layer - 1) and y = 5 * row - 2 * (layer - 1); (2, 10, 4) gives 47 and 18.
  const Case cases[] = {
      {PreviewScale::kChooser, {1, 0, 0}, {14, 16}},
      {PreviewScale::kChooser, {1, 1, 1}, {19, 22}},
      {PreviewScale::kChooser, {3, 33, 19}, {185, 124}},
      {PreviewScale::kSmall, {1, 0, 0}, {5, 0}},
      {PreviewScale::kSmall, {2, 10, 4}, {47, 18}},
      {PreviewScale::kSmall, {5, 33, 19}, {145, 87}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreviewIconPosition(c.scale, c.cell.layer, c.cell.column, c.cell.row), c.at)
        << c.cell.layer << "," << c.cell.column << "," << c.cell.row;
  }
}

TEST(PreviewIconTest, SecondIconForANeighbourOneColumnRightTwoRowsDown) {
  struct Case {
    const char* what;
    Anchor other;
    bool second;
  };
  // The second icon is used only when the same layer has an anchor exactly one column right and
  // two rows down.
  const Case cases[] = {
      {"one right, two down", {2, 11, 10}, true},
      {"one right, two down, another layer", {3, 11, 10}, false},
      {"two right, two down", {2, 12, 10}, false},
      {"one right, one down", {2, 11, 9}, false},
      {"one left, two down", {2, 9, 10}, false},
  };
  for (const Case& c : cases) {
    const core::LayoutCells grid = Cells({{2, 10, 8}, c.other});
    EXPECT_EQ(PreviewHasNeighbour(grid, 2, 10, 8), c.second) << c.what;
  }
  // At column 33, row 19, the neighbour cell would lie outside the grid, and the answer is false.
  EXPECT_FALSE(PreviewHasNeighbour(Cells({{1, 33, 19}}), 1, 33, 19)) << "beyond the grid";
}

constexpr Colour kBackdrop = Rgb(20, 40, 160);

// The backdrop is only 8 x 8, yet the tests expect its colour anywhere around the icons in a 210 x
// 152 target.
Picture Backdrop() {
  Picture backdrop(8, 8);
  backdrop.Clear(kBackdrop);
  return backdrop;
}

// Icons of one colour each, black in their top-left pixel.
PreviewIcons SolidIcons(int width, int height, Colour first, Colour second) {
  PreviewIcons icons{Picture(width, height), Picture(width, height)};
  icons.tile.Clear(first);
  icons.tile_with_neighbour.Clear(second);
  icons.tile.SetPixel(0, 0, kBlack);
  icons.tile_with_neighbour.SetPixel(0, 0, kBlack);
  return icons;
}

TEST(PreviewPaintTest, AnIconStandsAtItsPlaceOverTheBackdrop) {
  const Colour kTile = Rgb(240, 230, 200);
  for (const PreviewScale scale : {PreviewScale::kChooser, PreviewScale::kSmall}) {
    SCOPED_TRACE(scale == PreviewScale::kChooser ? "chooser" : "small");
    Picture target(210, 152);
    PaintLayoutPreview(target, Backdrop(), Cells({{2, 7, 5}}), SolidIcons(10, 12, kTile, kTile),
                       scale);
    const IconPoint at = PreviewIconPosition(scale, 2, 7, 5);
    // A 10 x 12 icon spans offsets 0 to 9 and 0 to 11, so (9, 11) is its last pixel, and offset 10
    // or 12 is backdrop.
    EXPECT_EQ(target.GetPixel(at.x + 5, at.y + 6), kTile);
    EXPECT_EQ(target.GetPixel(at.x + 9, at.y + 11), kTile) << "its last pixel";
    EXPECT_EQ(target.GetPixel(at.x, at.y), kBackdrop) << "black is transparent";
    EXPECT_EQ(target.GetPixel(at.x - 1, at.y + 6), kBackdrop) << "left of it";
    EXPECT_EQ(target.GetPixel(at.x + 10, at.y + 6), kBackdrop) << "right of it";
    EXPECT_EQ(target.GetPixel(at.x + 5, at.y + 12), kBackdrop) << "below it";
  }
}

TEST(PreviewPaintTest, LeftTilesAndUpperLayersAreDrawnLast) {
  // Icons whose left and right halves differ tell which of two overlapping tiles lies above.
  const Colour kLeftHalf = Rgb(200, 60, 60);
  const Colour kRightHalf = Rgb(60, 200, 60);
  Picture icon(13, 15);
  icon.Clear(kLeftHalf);
  icon.FillRect({7, 0, 6, 15}, kRightHalf);
  const PreviewIcons icons{icon, icon};
  // Offset 8 lies in column 5's right half and in column 6's left half, since column 6 starts 5
  // pixels further right. For the layer case, offset 8 lies in layer 2's left half because layer 2
  // starts 3 pixels right, and its 3-pixel shift upward still keeps row offset 5 inside its icon.
  const IconPoint at = PreviewIconPosition(PreviewScale::kChooser, 1, 5, 3);

  Picture row(210, 152);
  PaintLayoutPreview(row, Backdrop(), Cells({{1, 5, 3}, {1, 6, 3}}), icons, PreviewScale::kChooser);
  // Column 6 starts 5 pixels right: there column 5 shows its right half, column 6 its left.
  EXPECT_EQ(row.GetPixel(at.x + 8, at.y + 5), kRightHalf) << "the left tile lies above";

  Picture layers(210, 152);
  PaintLayoutPreview(layers, Backdrop(), Cells({{1, 5, 3}, {2, 5, 3}}), icons,
                     PreviewScale::kChooser);
  // Layer 2 is 3 pixels right: its left half covers layer 1's right half there.
  EXPECT_EQ(layers.GetPixel(at.x + 8, at.y + 5), kLeftHalf) << "the upper layer lies above";
}

TEST(PreviewPaintTest, TheSecondIconDrawsATileWithANeighbourBelowRight) {
  const Colour kFirst = Rgb(200, 60, 60);
  const Colour kSecond = Rgb(60, 200, 60);
  Picture target(210, 152);
  PaintLayoutPreview(target, Backdrop(), Cells({{1, 4, 2}, {1, 5, 4}, {1, 20, 2}}),
                     SolidIcons(13, 15, kFirst, kSecond), PreviewScale::kChooser);
  const IconPoint with = PreviewIconPosition(PreviewScale::kChooser, 1, 4, 2);
  const IconPoint neighbour = PreviewIconPosition(PreviewScale::kChooser, 1, 5, 4);
  const IconPoint alone = PreviewIconPosition(PreviewScale::kChooser, 1, 20, 2);
  EXPECT_EQ(target.GetPixel(with.x + 3, with.y + 3), kSecond);
  // Offset 8, 8 from the neighbour falls 13 columns right of and 20 rows below the first tile's
  // origin, outside that tile's 13 x 15 icon.
  EXPECT_EQ(target.GetPixel(neighbour.x + 8, neighbour.y + 8), kFirst);
  EXPECT_EQ(target.GetPixel(alone.x + 3, alone.y + 3), kFirst);
}

// The default icon has a face colour inside, an edge colour along the top row, a black transparent
// corner, and a side colour on its bottom row. The second icon leaves the bottom row black. The
// small icons keep the face colour and the black corner unblended, and empty input gives empty
// icons.
TEST(PreviewPaintTest, DefaultIconsAreIvoryWithADarkerEdgeAndShrinkForTheGrid) {
  const PreviewIcons icons = DefaultPreviewIcons();
  ASSERT_EQ(icons.tile.width(), kPreviewIconWidth);
  ASSERT_EQ(icons.tile.height(), kPreviewIconHeight);
  EXPECT_EQ(icons.tile.GetPixel(7, 6), kPreviewIconFace);
  EXPECT_EQ(icons.tile.GetPixel(2, 0), kPreviewIconEdge);
  EXPECT_EQ(icons.tile.GetPixel(12, 0), kPreviewIconEdge);
  EXPECT_EQ(icons.tile.GetPixel(0, 0), kBlack) << "transparent corner";
  EXPECT_EQ(icons.tile.GetPixel(5, kPreviewIconHeight - 1), kPreviewIconSide);
  EXPECT_EQ(icons.tile_with_neighbour.GetPixel(5, kPreviewIconHeight - 1), kBlack)
      << "a neighbour hides the lower side";

  const PreviewIcons small = SmallPreviewIcons(icons);
  EXPECT_EQ(small.tile.width(), kSmallPreviewIconWidth);
  EXPECT_EQ(small.tile.height(), kSmallPreviewIconHeight);
  EXPECT_EQ(small.tile.GetPixel(5, 5), kPreviewIconFace);
  EXPECT_EQ(small.tile.GetPixel(0, 0), kBlack) << "still keyed, not smoothed";
  EXPECT_TRUE(SmallPreviewIcons({}).tile.empty());
}

}  // namespace
}  // namespace mizuto::ui
