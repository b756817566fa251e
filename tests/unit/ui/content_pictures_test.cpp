// Tile sets and small sets read from their folders, and the size tiles are drawn at.
#include "ui/content_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/picture_file.h"

namespace mizuto::ui {
namespace {

std::filesystem::path Saved(const Picture& picture, const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     (std::string("mizuto-content-") + info->name() + "-" + name);
  EXPECT_TRUE(SaveBmpFile(picture, path).ok());
  return path;
}

TEST(ContentPicturesTest, TileSetsAreCutIntoCells) {
  struct Case {
    int width;
    int height;
    core::CellDimensions cell;
  };
  // An old 370 x 568 sheet is converted first, so its tiles show at 40 x 50.
  for (const Case& c :
       {Case{370, 568, {40, 50}}, Case{369, 568, {41, 113}}, Case{720, 500, {80, 100}}}) {
    Picture picture(c.width, c.height);
    picture.Clear(kWhite);
    const std::filesystem::path path = Saved(picture, "tiles.bmp");
    const TileSetPicture tile_set = LoadTileSet(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(tile_set.result.ok()) << tile_set.result.error;
    EXPECT_EQ(tile_set.cell, c.cell) << c.width << " x " << c.height;
  }
  EXPECT_FALSE(LoadTileSet("/nonexistent/tiles.jpg").result.ok());
}

TEST(ContentPicturesTest, SmallSetsWithAndWithoutJoker) {
  EXPECT_TRUE(SmallSetComplete(Picture(256, 32)));
  EXPECT_FALSE(SmallSetComplete(Picture(224, 32)));
  EXPECT_FALSE(SmallSetComplete(Picture()));
}

TEST(ContentPicturesTest, An304PixelStripIsRepacked) {
  // Seven tiles at x = 38 i + 6, each its own colour, on a 38-pixel pitch with grey gaps.
  Picture old(kOldSmallSetWidth, 38);
  old.Clear(Rgb(128, 128, 128));
  for (int i = 0; i < 7; ++i) old.FillRect({38 * i + 6, 0, 32, 32}, Rgb(10 * i, 200, 0));
  const std::filesystem::path path = Saved(old, "small.bmp");
  const PictureResult small = LoadSmallSet(path);
  std::filesystem::remove(path);
  ASSERT_TRUE(small.ok());
  EXPECT_EQ(small.picture.width(), 224);
  EXPECT_EQ(small.picture.height(), 32);
  EXPECT_FALSE(SmallSetComplete(small.picture));
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(small.picture.GetPixel(32 * i, 0), Rgb(10 * i, 200, 0)) << i;
    EXPECT_EQ(small.picture.GetPixel(32 * i + 31, 31), Rgb(10 * i, 200, 0)) << i;
  }
  Picture modern(256, 32);
  EXPECT_EQ(PrepareSmallSet(modern).width(), 256);
}

TEST(ContentPicturesTest, DisplayedTileSize) {
  struct Case {
    int window_width;
    int window_height;
    core::CellDimensions cell;
    core::CellDimensions expected;
  };
  const Case cases[] = {
      {800, 600, {40, 50}, {40, 50}},    // b = 47, c = 60: width-bound, c = 58; capped
      {680, 500, {80, 100}, {40, 50}},   // b = 40, c = 50: exactly the proportion
      {1700, 500, {80, 100}, {40, 50}},  // height-bound: b = 50 * 80 / 100
      {595, 1000, {80, 100}, {36, 43}},  // b = 35 -> c = 43; 35 made even
      {10, 10, {40, 50}, {2, 2}},        // b = c = 2, then b = 1, made even
      {800, 600, {0, 50}, {0, 0}},       // no picture: no division by zero
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DisplayedTileSize(c.window_width, c.window_height, c.cell), c.expected)
        << c.window_width << " x " << c.window_height;
  }
}

}  // namespace
}  // namespace mizuto::ui
