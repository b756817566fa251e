// Damaged picture bytes of every kind give a whole picture or an error, never a crash.
#include <gtest/gtest.h>

#include <random>

#include "ui/bmp.h"
#include "ui/jpeg.h"
#include "ui/picture_file.h"

namespace mizuto::ui {
namespace {

std::vector<std::uint8_t> Encoded(bool jpeg) {
  Picture picture(13, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 13; ++x) picture.SetPixel(x, y, Rgb(x * 19, y * 36, 128));
  }
  return jpeg ? EncodeJpeg(picture, 75).bytes : EncodeBmp(picture).bytes;
}

void ExpectConsistent(const PictureResult& result, const char* what, std::size_t detail) {
  if (result.ok()) {
    EXPECT_FALSE(result.picture.empty()) << what << " " << detail;
  } else {
    EXPECT_TRUE(result.picture.empty()) << what << " " << detail;
  }
}

TEST(DamagedPicture, EveryTruncationIsHandled) {
  for (bool jpeg : {false, true}) {
    const std::vector<std::uint8_t> good = Encoded(jpeg);
    for (std::size_t size = 0; size < good.size(); ++size) {
      const std::vector<std::uint8_t> cut(good.begin(), good.begin() + size);
      const PictureResult result = LoadPicture(cut);
      // Only a BMP missing nothing but its last row's padding may still be whole.
      if (jpeg || size + 3 < good.size()) {
        EXPECT_FALSE(result.ok()) << "cut at " << size;
      }
      ExpectConsistent(result, jpeg ? "jpeg" : "bmp", size);
    }
  }
}

TEST(DamagedPicture, RandomByteDamageIsHandled) {
  std::mt19937 random(20);
  for (bool jpeg : {false, true}) {
    const std::vector<std::uint8_t> good = Encoded(jpeg);
    for (int round = 0; round < 400; ++round) {
      std::vector<std::uint8_t> bytes = good;
      const int changes = 1 + static_cast<int>(random() % 6);
      for (int i = 0; i < changes; ++i) {
        // Damage concentrated on the headers, where sizes and offsets live.
        const std::size_t limit =
            random() % 2 ? std::min<std::size_t>(bytes.size(), 64) : bytes.size();
        bytes[2 + random() % (limit - 2)] = static_cast<std::uint8_t>(random());
      }
      ExpectConsistent(LoadPicture(bytes), jpeg ? "jpeg" : "bmp", static_cast<std::size_t>(round));
    }
  }
}

}  // namespace
}  // namespace mizuto::ui
