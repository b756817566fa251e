// Face pictures cut from a tile set, and the generated test tile set.
#include "render/face_textures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "render/test_tile_set.h"

namespace mizuto::render {
namespace {

// These tests check the generated test tile set and CutFacePictures. A tile set is a grid of 9
// columns by 5 rows of cells, which core::FaceCell maps to faces. CutFacePictures cuts each face
// out of its cell and stretches it to 64 pixels wide, or 128 in high resolution. It turns black
// into a fully transparent pixel and builds a border picture from the blank face. Options also add
// romanized labels, drawn black or white depending on how light the face is.
TEST(TestTileSetTest, EveryFaceHasItsOwnColourInItsCell) {
  std::set<ui::Colour> colours;
  for (int face = 1; face <= core::kBlankFace; ++face) colours.insert(TestFaceColour(face));
  // 43 distinct colours means that no two faces from 1 to kBlankFace share one.
  EXPECT_EQ(colours.size(), 43u);

  // Cells of 40 by 50 in a 9 by 5 grid give a picture of 360 by 250.
  const ui::Picture set = MakeTestTileSet(40, 50);
  ASSERT_EQ(set.width(), 360);
  ASSERT_EQ(set.height(), 250);
  for (int face : {1, 19, 28, 32, 39, 42, 43}) {
    // The sample pixel sits halfway across the cell and 42 of its 50 rows down.
    const core::Cell c = core::FaceCell(face);
    // The lower part of a cell is plain face colour; the label sits above it.
    EXPECT_EQ(set.GetPixel(c.column * 40 + 20, c.row * 50 + 42), TestFaceColour(face)) << face;
  }
}

TEST(FacePicturesTest, FacesAreCutStretchedAndBlackBecomesTransparent) {
  ui::Picture set = MakeTestTileSet(40, 50);
  const core::Cell c = core::FaceCell(5);
  // This blackens the lower half, rows 25 to 49, of face 5's cell only.
  set.FillRect({c.column * 40, c.row * 50 + 25, 40, 25}, ui::kBlack);
  const FacePictures pictures = CutFacePictures(set, {});
  ASSERT_EQ(pictures.size, 64);
  EXPECT_EQ(pictures.faces[5].width(), 64);
  // The pixel at y 60 lies in the blackened half, so it becomes 0. Face 6 was not touched and
  // keeps its colour.
  EXPECT_EQ(pictures.faces[5].GetPixel(32, 60), 0u) << "black is transparent";
  EXPECT_EQ(pictures.faces[6].GetPixel(32, 60), TestFaceColour(6));
  // The border is half as tall as it is wide and is filled with the blank face's colour.
  EXPECT_EQ(pictures.border.width(), 64);
  EXPECT_EQ(pictures.border.height(), 32);
  EXPECT_EQ(pictures.border.GetPixel(32, 16), TestFaceColour(core::kBlankFace));

  FaceTextureOptions options;
  options.high_resolution = true;
  options.square_only = true;
  const FacePictures big = CutFacePictures(set, options);
  // High resolution doubles the faces to 128, while square_only narrows the border to 32.
  EXPECT_EQ(big.faces[1].width(), 128);
  EXPECT_EQ(big.border.width(), 32);
}

TEST(FacePicturesTest, RomanizedLabelsAreWrittenNearTheTopLeft) {
  const ui::Picture set = MakeTestTileSet(40, 50);
  FaceTextureOptions options;
  options.romanized = true;
  const FacePictures labelled = CutFacePictures(set, options);
  const FacePictures plain = CutFacePictures(set, {});
  // This counts the pixels of the top-left 24 by 16 region that the label changed on a face five
  // below the blank one.
  int changed = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) {
      changed += labelled.faces[core::kBlankFace - 5].GetPixel(x, y) !=
                 plain.faces[core::kBlankFace - 5].GetPixel(x, y);
    }
  }
  EXPECT_GT(changed, 5);
  // The blank face gets no label, so its corner pixel is the same with or without one.
  EXPECT_EQ(labelled.faces[core::kBlankFace].GetPixel(5, 5),
            plain.faces[core::kBlankFace].GetPixel(5, 5));
}

TEST(FacePicturesTest, LabelsAreBlackOnLightFacesAndWhiteOnDarkOnes) {
  const struct {
    ui::Colour face;
    ui::Colour label;
  } cases[] = {{ui::Rgb(236, 228, 204), ui::kBlack},
               {ui::Rgb(140, 200, 90), ui::kBlack},
               {ui::Rgb(30, 40, 70), ui::kWhite},
               {ui::Rgb(60, 60, 60), ui::kWhite}};
  FaceTextureOptions options;
  options.romanized = true;
  options.large_numerals = true;
  for (const auto& c : cases) {
    // A tile set of one plain colour, so anything that differs from it has to be the label.
    ui::Picture set(9 * 40, 5 * 50);
    set.Clear(c.face);
    const FacePictures pictures = CutFacePictures(set, options);
    // The pixel of the label's stroke that differs most from the face.
    const ui::Picture& face = pictures.faces[core::kBlankFace - 1];
    // The stroke is the pixel in the top-left 30 by 20 region whose summed channel difference from
    // the face is largest.
    int most = 0;
    ui::Colour stroke = c.face;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 30; ++x) {
        const ui::Colour p = face.GetPixel(x, y);
        int diff = 0;
        for (int shift : {16, 8, 0}) {
          diff += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                           static_cast<int>((c.face >> shift) & 0xFF));
        }
        if (diff > most) {
          most = diff;
          stroke = p;
        }
      }
    }
    // The comparison drops the top byte and checks only the three colour channels.
    EXPECT_EQ(stroke & 0xFFFFFFu, c.label & 0xFFFFFFu) << std::hex << c.face;
  }
}

TEST(FacePicturesTest, EmptyTileSetGivesNoPictures) {
  // An empty tile set gives empty face and border pictures instead of failing.
  const FacePictures none = CutFacePictures(ui::Picture(), {});
  EXPECT_TRUE(none.faces[1].empty());
  EXPECT_TRUE(none.border.empty());
}

}  // namespace
}  // namespace mizuto::render
