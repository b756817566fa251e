// Picture files: the format is told by content, errors name the file, saves replace whole files.
#include "ui/picture_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ui/bmp.h"
#include "ui/jpeg.h"

namespace mizuto::ui {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder in the system temp directory, made by SetUp and deleted with all
// its contents by TearDown.
class PictureFile : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs in other processes, and other tests in this one,
    // from sharing files.
    folder_ =
        fs::temp_directory_path() / ("mizuto_ui_" + std::to_string(::getpid()) + "_" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The picture is 9 by 5, with the left four columns one colour and the rest another, so pixel
  // (1,1) shows whether the left part loaded back.
  static Picture Sample() {
    Picture picture(9, 5);
    picture.Clear(Rgb(10, 120, 230));
    picture.FillRect({0, 0, 4, 5}, Rgb(240, 240, 16));
    return picture;
  }

  fs::path folder_;
};

TEST_F(PictureFile, SavedFilesLoadBackWhateverTheirName) {
  const Picture picture = Sample();
  // The name's extension is misleading on purpose: content decides.
  ASSERT_TRUE(SaveBmpFile(picture, folder_ / "skin.jpg").ok());
  // JPEG is lossy even at quality 95, so only its width is checked, while the BMP pixel must match
  // exactly.
  ASSERT_TRUE(SaveJpegFile(picture, folder_ / "back.bmp", 95).ok());
  const PictureResult bmp = LoadPictureFile(folder_ / "skin.jpg");
  const PictureResult jpeg = LoadPictureFile(folder_ / "back.bmp");
  ASSERT_TRUE(bmp.ok()) << bmp.error;
  ASSERT_TRUE(jpeg.ok()) << jpeg.error;
  EXPECT_EQ(bmp.picture.GetPixel(1, 1), Rgb(240, 240, 16));
  EXPECT_EQ(jpeg.picture.width(), 9);
  // After two successful saves, nothing with a .tmp extension may remain in the folder.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
    EXPECT_NE(entry.path().extension(), ".tmp") << "temporary file left behind";
  }
}

TEST_F(PictureFile, SavingReplacesAnExistingFileWhole) {
  const fs::path path = folder_ / "tiles.bmp";
  ASSERT_TRUE(SaveBmpFile(Picture(40, 40), path).ok());
  ASSERT_TRUE(SaveBmpFile(Sample(), path).ok());
  // A width of 9 rather than 40 shows that the second save replaced the old file's content.
  EXPECT_EQ(LoadPictureFile(path).picture.width(), 9);
  // An empty picture fails to save, and the failure must not create a file at the path.
  EXPECT_FALSE(SaveBmpFile(Picture(), folder_ / "none.bmp").ok());
  EXPECT_FALSE(fs::exists(folder_ / "none.bmp"));
}

TEST_F(PictureFile, ErrorsNameTheFile) {
  const fs::path missing = folder_ / "missing.bmp";
  const PictureResult absent = LoadPictureFile(missing);
  EXPECT_FALSE(absent.ok());
  EXPECT_NE(absent.error.find("missing.bmp"), std::string::npos);

  const fs::path text = folder_ / "notes.bmp";
  // Five bytes of text under a .bmp name match neither format.
  std::ofstream(text) << "hello";
  const PictureResult wrong = LoadPictureFile(text);
  EXPECT_FALSE(wrong.ok());
  EXPECT_NE(wrong.error.find("notes.bmp"), std::string::npos);
  EXPECT_NE(wrong.error.find("neither BMP nor JPEG"), std::string::npos);

  const fs::path empty = folder_ / "empty.jpg";
  std::ofstream{empty};
  EXPECT_FALSE(LoadPictureFile(empty).ok());
  // A zero-length file and the folder itself also fail; only the outcome is checked here.
  EXPECT_FALSE(LoadPictureFile(folder_).ok());
}

TEST(LoadPicture, PicksTheDecoderByContent) {
  Picture picture(3, 3);
  picture.Clear(kWhite);
  const EncodeResult bmp = EncodeBmp(picture);
  const EncodeResult jpeg = EncodeJpeg(picture, 80);
  EXPECT_TRUE(LoadPicture(bmp.bytes).ok());
  EXPECT_TRUE(LoadPicture(jpeg.bytes).ok());
  // The first 30 bytes still identify a JPEG, so its decoder is chosen and then fails, and the
  // error names that format.
  std::vector<std::uint8_t> truncated(jpeg.bytes.begin(), jpeg.bytes.begin() + 30);
  const PictureResult bad = LoadPicture(truncated);
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error.find("JPEG"), std::string::npos);
}

}  // namespace
}  // namespace mizuto::ui
