// JPEG decoding of pictures we encode, and clear errors for damaged data.
#include "ui/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace mizuto::ui {
namespace {

// Two flat halves meeting at column 24, so the colours survive lossy coding at sample points far
// from the seam.
Picture TwoColours() {
  Picture picture(48, 32);
  picture.FillRect({0, 0, 24, 32}, Rgb(200, 40, 40));
  picture.FillRect({24, 0, 24, 32}, Rgb(30, 60, 220));
  return picture;
}

// The top byte must be 0xFF (fully opaque), and each of the lower three colour bytes must be
// within tolerance of the expected value.
void ExpectNear(Colour actual, Colour expected, int tolerance) {
  EXPECT_EQ(actual >> 24, 0xFFu);
  for (int shift : {16, 8, 0}) {
    EXPECT_NEAR(static_cast<int>((actual >> shift) & 0xFF),
                static_cast<int>((expected >> shift) & 0xFF), tolerance)
        << std::hex << actual << " vs " << expected;
  }
}

TEST(Jpeg, DecodesWhatItEncodes) {
  const EncodeResult encoded = EncodeJpeg(TwoColours(), 90);
  ASSERT_TRUE(encoded.ok()) << encoded.error;
  const PictureResult decoded = DecodeJpeg(encoded.bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  ASSERT_EQ(decoded.picture.width(), 48);
  ASSERT_EQ(decoded.picture.height(), 32);
  ExpectNear(decoded.picture.GetPixel(8, 16), Rgb(200, 40, 40), 8);
  ExpectNear(decoded.picture.GetPixel(40, 16), Rgb(30, 60, 220), 8);
}

TEST(Jpeg, QualityChangesTheSize) {
  Picture noisy(64, 64);
  // A fixed seed gives the same noise on every run. Noise compresses poorly, so the quality
  // setting clearly changes the output size.
  std::srand(7);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) noisy.SetPixel(x, y, Rgb(std::rand(), std::rand(), std::rand()));
  }
  const EncodeResult low = EncodeJpeg(noisy, 10);
  const EncodeResult high = EncodeJpeg(noisy, 95);
  ASSERT_TRUE(low.ok() && high.ok());
  EXPECT_LT(low.bytes.size(), high.bytes.size());
  // An empty picture cannot be encoded.
  EXPECT_FALSE(EncodeJpeg(Picture(), 90).ok());
}

TEST(Jpeg, DamagedDataGivesAnErrorAndNoPicture) {
  const std::vector<std::uint8_t> good = EncodeJpeg(TwoColours(), 90).bytes;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> garbled = good;
  // Writing over every third byte from offset 20 onward keeps the first 20 bytes intact and
  // damages everything after them.
  for (std::size_t i = 20; i < garbled.size(); i += 3) garbled[i] = 0x5A;
  // The cases cover empty input, a wrong signature, a lone start marker, and cuts in the header,
  // in the middle, and just before the end marker.
  const Case cases[] = {
      {"empty", {}},
      {"not a JPEG", {'G', 'I', 'F', '8', '9', 'a'}},
      {"only the start marker", {0xFF, 0xD8, 0xFF}},
      {"cut in the header", {good.begin(), good.begin() + 40}},
      {"cut in the scan", {good.begin(), good.begin() + good.size() / 2}},
      {"cut before the end marker", {good.begin(), good.end() - 2}},
      {"garbled", garbled},
  };
  for (const Case& c : cases) {
    const PictureResult result = DecodeJpeg(c.bytes);
    EXPECT_FALSE(result.ok()) << c.name;
    EXPECT_TRUE(result.picture.empty()) << c.name;
    // Every failure message must mention JPEG.
    EXPECT_NE(result.error.find("JPEG"), std::string::npos) << c.name << ": " << result.error;
  }
}

}  // namespace
}  // namespace mizuto::ui
