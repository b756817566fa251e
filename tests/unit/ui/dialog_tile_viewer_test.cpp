// The tile-set viewer: each face at its place, cut from its own cell of any tile-set size,
// under white headings that the shipped languages translate.
#include "ui/dialog_tile_viewer.h"

#include <gtest/gtest.h>

#include <set>

#include "shipped_languages.h"
#include "ui/control_label.h"
#include "ui/form_translate.h"

namespace mizuto::ui {
namespace {

// Faces 1 to 27 form three rows of nine, 45 pixels apart, with rows 80 pixels apart (y 34, 114,
// 194). Faces 28 to 31 and 32 to 35 share one row with a gap (31 at 147, 32 at 237). The 39 to 42
// faces sit two per row at x 440 and 485, and 36 to 38 start at x 440 on y 194. Faces 0, 43 and 44
// give the default point.
TEST(TileViewerLayoutTest, FacesStandWhereTheirRowPutsThem) {
  const std::pair<core::TileFace, ViewerPoint> cases[] = {
      {1, {12, 34}},   {9, {372, 34}},   {10, {12, 114}},  {18, {372, 114}}, {19, {12, 194}},
      {27, {372, 194}}, {28, {12, 274}}, {31, {147, 274}}, {32, {237, 274}}, {35, {372, 274}},
      {39, {440, 34}}, {40, {485, 34}},  {41, {440, 114}}, {42, {485, 114}}, {36, {440, 194}},
      {38, {530, 194}}, {0, {}},         {43, {}},         {44, {}},
  };
  for (const auto& [face, point] : cases) EXPECT_EQ(ViewerFacePosition(face), point) << face;
}

// Walks each row's face range. The set catches any face listed twice, and each 40 x 50 box must
// fit the window and share no area with an earlier box. An intersection with a non-positive width
// or height counts as no overlap. The rows must cover 42 faces in all.
TEST(TileViewerLayoutTest, EveryFaceOnceInsideTheWindowWithoutOverlap) {
  std::set<core::TileFace> shown;
  std::vector<Rect> boxes;
  for (const ViewerRow& row : ViewerRows()) {
    for (core::TileFace face = row.first; face <= row.last; ++face) {
      EXPECT_TRUE(shown.insert(face).second) << face;
      const ViewerPoint at = ViewerFacePosition(face);
      const Rect box{at.x, at.y, kViewerFaceWidth, kViewerFaceHeight};
      EXPECT_GE(box.x, 0);
      EXPECT_LE(box.x + box.width, kViewerWidth) << face;
      EXPECT_LE(box.y + box.height, kViewerHeight) << face;
      for (const Rect& other : boxes) EXPECT_TRUE(Intersect(box, other).width <= 0 ||
                                                  Intersect(box, other).height <= 0)
          << face;
      boxes.push_back(box);
    }
  }
  EXPECT_EQ(shown.size(), 42u);
}

// A tile set whose every cell is one colour telling its column and row.
Colour CellColour(int column, int row) { return Rgb(20 + column * 25, 40 + row * 40, 90); }
// Fills each of the kTileSetColumns by kTileSetRows cells with its own colour, so any pixel of the
// viewer shows which source cell it was cut from.
Picture ColouredTileSet(int cell_width, int cell_height) {
  Picture tile_set(core::kTileSetColumns * cell_width, core::kTileSetRows * cell_height);
  for (int row = 0; row < core::kTileSetRows; ++row) {
    for (int column = 0; column < core::kTileSetColumns; ++column) {
      tile_set.FillRect({column * cell_width, row * cell_height, cell_width, cell_height},
                        CellColour(column, row));
    }
  }
  return tile_set;
}

// The three cell sizes cover the viewer size exactly, a larger one and a smaller one. Pixels near
// both corners of each box must carry the colour of the cell that FaceCell names for that face.
TEST(TileViewerPictureTest, EachFaceIsItsOwnCellScaledToFortyByFifty) {
  for (const auto& [cell_width, cell_height] : {std::pair{40, 50}, {64, 80}, {20, 30}}) {
    const Picture viewer = TileViewerPicture(ColouredTileSet(cell_width, cell_height));
    ASSERT_EQ(viewer.width(), kViewerWidth);
    ASSERT_EQ(viewer.height(), kViewerHeight);
    for (core::TileFace face = 1; face <= 42; ++face) {
      const ViewerPoint at = ViewerFacePosition(face);
      const core::Cell cell = core::FaceCell(face);
      const Colour expected = CellColour(cell.column, cell.row);
      EXPECT_EQ(viewer.GetPixel(at.x + 2, at.y + 2), expected) << face << " " << cell_width;
      EXPECT_EQ(viewer.GetPixel(at.x + 37, at.y + 47), expected) << face << " " << cell_width;
      // Nothing of the face spills past its 40 x 50 box.
      EXPECT_EQ(viewer.GetPixel(at.x + 42, at.y + 25) >> 24, 0u) << face;
      // A zero top byte two pixels past the right or bottom edge matches the empty pixels that the
      // no-tile-set case checks for.
      EXPECT_EQ(viewer.GetPixel(at.x + 20, at.y + 52) >> 24, 0u) << face;
    }
  }
}

// An empty tile set still yields a full-size picture. Point (20, 50) lies inside face 1's box (x
// 12 to 52, y 34 to 84), yet nothing is drawn there.
TEST(TileViewerPictureTest, NoTileSetLeavesTheWindowBackgroundShowing) {
  const Picture viewer = TileViewerPicture(Picture());
  ASSERT_EQ(viewer.width(), kViewerWidth);
  EXPECT_EQ(viewer.GetPixel(20, 50) >> 24, 0u);
}

// Headings sit 20 or 22 pixels above their face rows, at x 10 for the left block and x 440 for the
// right block.
TEST(TileViewerFormTest, WhiteHeadingsAtTheirPlaces) {
  const TTileViewer viewer(ColouredTileSet(40, 50));
  EXPECT_EQ(viewer.client_width(), 583);
  EXPECT_EQ(viewer.client_height(), 346);
  struct Expected {
    const char* name;
    const char* text;
    int x;
    int y;
  };
  const Expected headings[] = {
      {"CraksLabel", "Craks (4 times each)", 10, 14},
      {"BamboosLabel", "Bamboos (4 times each)", 10, 92},
      {"DotsLabel", "Dots (4 times each)", 10, 172},
      {"FlowersLabel", "Flowers (once each)", 10, 252},
      {"WindsLabel", "Winds (4 times each)", 440, 14},
      {"DragonsLabel", "Dragons (4 times each)", 440, 172},
  };
  for (const Expected& e : headings) {
    const auto* label = dynamic_cast<const TLabel*>(viewer.Find(e.name));
    ASSERT_NE(label, nullptr) << e.name;
    EXPECT_EQ(label->caption(), e.text);
    EXPECT_EQ(label->bounds().x, e.x) << e.name;
    EXPECT_EQ(label->bounds().y, e.y) << e.name;
    EXPECT_EQ(label->colour, kWhite) << e.name;
    EXPECT_EQ(label->alignment, TextAlign::kLeft) << e.name;
  }
  const auto* seasons = dynamic_cast<const TLabel*>(viewer.Find("SeasonsLabel"));
  ASSERT_NE(seasons, nullptr);
  EXPECT_EQ(seasons->caption(), "Seasons (once each)");
  EXPECT_EQ(seasons->alignment, TextAlign::kRight);
  // The seasons heading is right-aligned and its right edge is fixed at 408, so longer
  // translations grow leftward.
  EXPECT_EQ(seasons->bounds().x + seasons->bounds().width, 408);
  EXPECT_EQ(seasons->bounds().y, 252);
  EXPECT_EQ(seasons->colour, kWhite);
  // The seasons heading never reaches into the flowers heading on the same line.
  const Rect flowers = viewer.Find("FlowersLabel")->bounds();
  EXPECT_LE(flowers.x + flowers.width, seasons->bounds().x);
}

// An untranslated viewer serves as the reference, and each language translates a fresh one. Every
// translatable path must be set and must exist in the file. English must match the built-in text,
// and other languages must change every text except OK button captions.
TEST(TileViewerFormTest, ShippedLanguagesTranslateEveryHeading) {
  const TTileViewer viewer{Picture()};
  for (const char* language : testing::kShippedLanguages) {
    const auto entries = testing::ShippedTranslations(language);
    TTileViewer translated{Picture()};
    const int set = TranslateComponents(translated, [&entries](const std::string& path) {
      const auto found = entries.find(path);
      return found == entries.end() ? std::string() : found->second;
    });
    EXPECT_EQ(set, static_cast<int>(viewer.translatable.size())) << language;
    for (const std::string& path : viewer.translatable) {
      ASSERT_TRUE(entries.contains(path)) << language << ": " << path;
      if (std::string(language) == "English") {
        EXPECT_EQ(entries.at(path), GetPropertyPath(viewer, path).value_or("?")) << path;
      } else if (!path.ends_with("OKBtn.Caption")) {
        EXPECT_NE(GetPropertyPath(translated, path), GetPropertyPath(viewer, path))
            << language << ": " << path;
      }
    }
  }
}

}  // namespace
}  // namespace mizuto::ui
