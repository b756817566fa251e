// BMP reading of every supported depth and row order, writing, and the refusal of bad files.
#include "ui/bmp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mizuto::ui {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits little-endian, as BMP headers store them.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
// The low half goes first, giving a little-endian 32-bit field.
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// Overwrites an existing 32-bit field in place, which the bad-file cases use to spoil headers.
void Set32(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A default shape is a 1x1, 24-bit, bottom-up image with the 40-byte header, no compression and an
// empty palette.
struct BmpShape {
  int bits = 24;
  int width = 1;
  int height = 1;
  bool top_down = false;
  bool core_header = false;  // the old 12-byte header with 3-byte palette entries
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  std::vector<Colour> palette;
};

// Writes a BMP independently of the reader: value(x, y) is a palette index for palettized
// depths and 0xRRGGBB otherwise; rows are laid out in file order by hand.
Bytes BuildBmp(const BmpShape& s, const std::function<std::uint32_t(int, int)>& value) {
  // The pixels start after the 14-byte file header, the info header and the palette. Worked: 8
  // bits with 256 entries and the 40-byte header gives 14 + 40 + 1024 = 1078.
  const std::uint32_t header = s.core_header ? 12 : 40;
  const std::size_t entry = s.core_header ? 3 : 4;
  const std::uint32_t pixels_at =
      14 + header + static_cast<std::uint32_t>(s.palette.size() * entry);
  // Each row is padded to a multiple of 4 bytes: 13 pixels at 1 bit are 13 bits, which round up to
  // 4 bytes; 5 pixels at 24 bits are 120 bits, which round up to 16 bytes.
  const int stride = (s.width * s.bits + 31) / 32 * 4;
  Bytes out = {'B', 'M'};
  Put32(out, pixels_at + stride * s.height);
  Put32(out, 0);
  Put32(out, pixels_at);
  Put32(out, header);
  if (s.core_header) {
    Put16(out, s.width);
    Put16(out, s.height);
    Put16(out, 1);
    Put16(out, s.bits);
  } else {
    Put32(out, s.width);
    // A negative height marks the rows as stored top row first.
    Put32(out, s.top_down ? -s.height : s.height);
    Put16(out, 1);
    Put16(out, s.bits);
    Put32(out, s.compression);
    Put32(out, stride * s.height);
    // 2835 pixels per metre for both axes.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, s.colours_used);
    Put32(out, 0);
  }
  // Entries are stored blue, green, red, with a fourth zero byte only for the 40-byte header.
  for (Colour c : s.palette) {
    out.push_back(c & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back((c >> 16) & 0xFF);
    if (!s.core_header) out.push_back(0);
  }
  for (int row = 0; row < s.height; ++row) {
    // Bottom-up files store the picture's last row first.
    const int y = s.top_down ? row : s.height - 1 - row;
    Bytes line(stride, 0);
    for (int x = 0; x < s.width; ++x) {
      const std::uint32_t v = value(x, y);
      if (s.bits >= 24) {
        // Direct colours are written blue, green, red; at 32 bits the fourth byte stays zero.
        for (int i = 0; i < 3; ++i) line[x * (s.bits / 8) + i] = (v >> (8 * i)) & 0xFF;
      } else {
        const int bit = x * s.bits;
        // Packed depths fill each byte from its high bits. Worked at 4 bits: x 1 has bit 4, so the
        // shift is 8 - 4 - 4 = 0 and the value lands in the low nibble of byte 0.
        line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.bits - bit % 8));
      }
    }
    out.insert(out.end(), line.begin(), line.end());
  }
  return out;
}

std::vector<Colour> Palette(int count) {
  std::vector<Colour> palette;
  for (int i = 0; i < count; ++i) palette.push_back(Rgb(i * 13, 255 - i, i * 7 + 3));
  return palette;
}

struct DepthCase {
  const char* name;
  BmpShape shape;
};

// Palettized depths read an index, (x * 7 + y * 3) modulo the palette size. Direct depths read a
// colour whose alpha is masked away, so the decoder must yield it fully opaque. The short-palette
// case declares only 6 colours used.
TEST(Bmp, ReadsEveryDepthAndRowOrder) {
  // Odd widths exercise bit packing and row padding.
  const DepthCase cases[] = {
      {"1-bit", {1, 13, 3, false, false, 0, 0, Palette(2)}},
      {"1-bit top-down", {1, 9, 2, true, false, 0, 0, Palette(2)}},
      {"4-bit", {4, 7, 3, true, false, 0, 0, Palette(16)}},
      {"4-bit short palette", {4, 5, 2, false, false, 0, 6, Palette(6)}},
      {"8-bit", {8, 5, 4, false, false, 0, 0, Palette(256)}},
      {"8-bit core header", {8, 3, 3, false, true, 0, 0, Palette(256)}},
      {"24-bit", {24, 3, 2, true, false, 0, 0, {}}},
      {"24-bit bottom-up", {24, 5, 3, false, false, 0, 0, {}}},
      {"32-bit", {32, 3, 2, false, false, 0, 0, {}}},
  };
  for (const DepthCase& c : cases) {
    const BmpShape& s = c.shape;
    const auto value = [&s](int x, int y) -> std::uint32_t {
      if (s.bits <= 8) return (x * 7 + y * 3) % s.palette.size();
      return Rgb(x * 50, y * 90, x + y) & 0xFFFFFF;
    };
    const PictureResult result = DecodeBmp(BuildBmp(s, value));
    ASSERT_TRUE(result.ok()) << c.name << ": " << result.error;
    ASSERT_EQ(result.picture.width(), s.width) << c.name;
    ASSERT_EQ(result.picture.height(), s.height) << c.name;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        const Colour expected = s.bits <= 8 ? s.palette[value(x, y)] : (0xFF000000u | value(x, y));
        ASSERT_EQ(result.picture.GetPixel(x, y), expected) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// A 3-pixel 24-bit row holds 9 bytes padded to 12, so dropping 3 bytes removes exactly the padding
// of the row stored last.
TEST(Bmp, AcceptsALastRowWithoutItsPadding) {
  Bytes bytes = BuildBmp({24, 3, 2, false, false, 0, 0, {}}, [](int x, int) { return x * 60u; });
  bytes.resize(bytes.size() - 3);
  EXPECT_TRUE(DecodeBmp(bytes).ok());
}

// Each 7-pixel row is 21 bytes padded to 24, after the 54 bytes of the two headers. Byte 28 holds
// the bit depth.
TEST(Bmp, WritesTwentyFourBitPicturesThatReadBackEqual) {
  Picture picture(7, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) picture.SetPixel(x, y, Rgb(x * 30, y * 70, 255 - x));
  }
  picture.SetPixel(6, 2, 0x80FF0000);  // half transparent: stored as over black
  const EncodeResult encoded = EncodeBmp(picture);
  ASSERT_TRUE(encoded.ok());
  EXPECT_EQ(encoded.bytes.size(), 54u + 24u * 3u);
  EXPECT_EQ(encoded.bytes[28], 24);
  const PictureResult decoded = DecodeBmp(encoded.bytes);
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) {
      if (x == 6 && y == 2) continue;
      ASSERT_EQ(decoded.picture.GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
    }
  }
  // 0x80FF0000 is red at alpha 0x80, so over black its red becomes 0xFF * 0x80 / 0xFF = 0x80.
  EXPECT_EQ(decoded.picture.GetPixel(6, 2), Rgb(0x80, 0, 0));
  // An empty picture cannot be encoded.
  EXPECT_FALSE(EncodeBmp(Picture()).ok());
}

// Each case names a damage, applies it to a valid file, and gives a fragment the error must
// contain.
struct BadCase {
  const char* name;
  std::function<void(Bytes&)> spoil;
  const char* message;
};

// The base file is 8-bit and 4x2 with a 256-entry palette: 1078 bytes of headers and palette plus
// 8 of pixels. The spoiled offsets are 10 for the pixel start, 14 for the header size, 18 for the
// width, 22 for the height, 26 for the planes, 28 for the bit depth, 30 for the compression and 46
// for the colours used.
TEST(Bmp, RefusesBadFilesWithAClearError) {
  const BmpShape eight{8, 4, 2, false, false, 0, 0, Palette(256)};
  const BadCase cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "Not a BMP"},
      {"wrong magic", [](Bytes& b) { b[0] = 'P'; }, "Not a BMP"},
      {"header cut off", [](Bytes& b) { b.resize(30); }, "Truncated"},
      {"unknown header size", [](Bytes& b) { Set32(b, 14, 20); }, "header size"},
      {"two planes", [](Bytes& b) { b[26] = 2; }, "planes"},
      {"zero width", [](Bytes& b) { Set32(b, 18, 0); }, "zero"},
      {"zero height", [](Bytes& b) { Set32(b, 22, 0); }, "zero"},
      {"absurd width", [](Bytes& b) { Set32(b, 18, 0x7FFFFFFF); }, "out of range"},
      {"most negative height", [](Bytes& b) { Set32(b, 22, 0x80000000); }, "out of range"},
      {"RLE8", [](Bytes& b) { Set32(b, 30, 1); }, "RLE"},
      {"RLE4", [](Bytes& b) { Set32(b, 30, 2); }, "RLE"},
      {"embedded PNG", [](Bytes& b) { Set32(b, 30, 5); }, "not supported"},
      {"16-bit", [](Bytes& b) { b[28] = 16; }, "16 bits"},
      {"pixels cut off", [](Bytes& b) { b.resize(b.size() - 5); }, "pixel data"},
      {"pixels start in header", [](Bytes& b) { Set32(b, 10, 20); }, "inside the header"},
      {"palette too large", [](Bytes& b) { Set32(b, 46, 257); }, "palette colours"},
      {"palette cut off", [](Bytes& b) { b.resize(300); }, "palette"},
      {"index beyond palette",
       [](Bytes& b) {
         // Only two palette colours are declared, and the file's last byte, the top row's last
         // pixel, gets index 9.
         Set32(b, 46, 2);
         b[b.size() - 1] = 9;
       },
       "palette index 9"},
  };
  for (const BadCase& c : cases) {
    // Every pixel uses index 1, so the file is valid until spoiled.
    Bytes bytes = BuildBmp(eight, [](int, int) { return 1u; });
    c.spoil(bytes);
    const PictureResult result = DecodeBmp(bytes);
    EXPECT_FALSE(result.ok()) << c.name;
    // A refused file never returns a partial picture.
    EXPECT_TRUE(result.picture.empty()) << c.name;
    EXPECT_NE(result.error.find(c.message), std::string::npos) << c.name << ": " << result.error;
  }
}

}  // namespace
}  // namespace mizuto::ui
