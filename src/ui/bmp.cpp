// BMP decoding and encoding with every field checked against the bytes actually present.
#include "ui/bmp.h"

#include <array>
#include <string>

namespace mizuto::ui {

namespace {

// The file header comes before every info header, so the info header's own size is read at offset
// 14.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Little-endian reads with no length check of their own; every caller has checked the span covers
// the bytes it asks for.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// The fields ReadHeader collects for DecodeBmp. palette_entry_size is 3 with the core header and 4
// otherwise, and palette_at starts right after the info header.
struct Header {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive; top_down tells the row order
  bool top_down = false;
  std::uint32_t bits = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colours_used = 0;
  std::size_t palette_at = 0;
  std::size_t palette_entry_size = 4;
  std::uint32_t pixels_at = 0;
};

// Reads and checks the headers; returns an error text or an empty string.
std::string ReadHeader(std::span<const std::uint8_t> b, Header& h) {
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') {
    return "Not a BMP picture: it does not start with \"BM\".";
  }
  // The 4 extra bytes cover the header-size field, so offsets 10 to 17 can all be read.
  if (b.size() < kFileHeaderSize + 4) return "Truncated BMP picture: the header is cut off.";
  h.pixels_at = U32(b, 10);
  const std::uint32_t header_size = U32(b, 14);
  if (header_size == kCoreHeaderSize) {
    if (b.size() < kFileHeaderSize + kCoreHeaderSize) {
      return "Truncated BMP picture: the header is cut off.";
    }
    // The core header has 16-bit unsigned width and height and no compression field. Its rows are
    // therefore always bottom-up and compression stays kRgb.
    h.width = U16(b, 18);
    h.height = U16(b, 20);
    if (U16(b, 22) != 1) return "Bad BMP header: the number of planes is not 1.";
    h.bits = U16(b, 24);
    h.palette_entry_size = 3;
  } else if (header_size == kInfoHeaderSize || header_size == 52 || header_size == 56 ||
             header_size == 108 || header_size == 124) {
    if (b.size() < kFileHeaderSize + header_size) {
      return "Truncated BMP picture: the header is cut off.";
    }
    // Width and height are signed 32-bit. A negative height means top-down rows, e.g. -20 gives
    // height 20 with top_down true. A negative width is not flipped and goes on to the range
    // checks below.
    h.width = static_cast<std::int32_t>(U32(b, 18));
    const std::int64_t height = static_cast<std::int32_t>(U32(b, 22));
    h.top_down = height < 0;
    h.height = height < 0 ? -height : height;
    if (U16(b, 26) != 1) return "Bad BMP header: the number of planes is not 1.";
    h.bits = U16(b, 28);
    h.compression = U32(b, 30);
    h.colours_used = U32(b, 46);
  } else {
    return "Bad BMP header: unknown header size " + std::to_string(header_size) + ".";
  }
  h.palette_at = kFileHeaderSize + header_size;

  if (h.compression == kRle8 || h.compression == kRle4) {
    return "RLE-compressed BMP pictures are not supported.";
  }
  if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24 && h.bits != 32) {
    return "BMP pictures with " + std::to_string(h.bits) + " bits per pixel are not supported.";
  }
  // With bitfields the three masks follow the 40-byte part of the header. A plain 40-byte header
  // does not hold them, so the palette offset moves 12 bytes past them; larger headers already
  // include them.
  if (h.compression == kBitFields && h.bits == 32) {
    // Common writers mark plain 32-bit pictures this way; only the ordinary masks are read.
    const std::size_t masks_at = kFileHeaderSize + kInfoHeaderSize;
    if (b.size() < masks_at + 12) return "Truncated BMP picture: the header is cut off.";
    if (U32(b, masks_at) != 0x00FF0000 || U32(b, masks_at + 4) != 0x0000FF00 ||
        U32(b, masks_at + 8) != 0x000000FF) {
      return "BMP pictures with unusual colour masks are not supported.";
    }
    if (header_size == kInfoHeaderSize) h.palette_at += 12;
  } else if (h.compression != kRgb) {
    return "Compressed BMP pictures (compression " + std::to_string(h.compression) +
           ") are not supported.";
  }
  // Zero sizes are rejected before the range check so that they get their own message.
  if (h.width == 0 || h.height == 0) return "Bad BMP picture: its width or height is zero.";
  if (!PictureSizeAllowed(h.width, h.height)) {
    return "Bad BMP picture: its size " + std::to_string(h.width) + " x " +
           std::to_string(h.height) + " is out of range.";
  }
  if (h.pixels_at < h.palette_at) {
    return "Bad BMP header: the pixel data would start inside the header.";
  }
  return {};
}

}  // namespace

PictureResult DecodeBmp(std::span<const std::uint8_t> b) {
  Header h;
  if (std::string error = ReadHeader(b, h); !error.empty()) {
    return PictureResult::Failure(std::move(error));
  }

  // Entries are built as the same opaque 32-bit words the pixel loop writes, so an index copies
  // straight into the row.
  std::array<std::uint32_t, 256> palette{};
  std::size_t palette_size = 0;
  if (h.bits <= 8) {
    const std::size_t full = std::size_t{1} << h.bits;
    // A colours_used of 0 means the full palette, e.g. 16 entries at 4 bits. A larger count is
    // rejected, which also keeps every index inside the 256-entry array.
    palette_size = h.colours_used == 0 ? full : h.colours_used;
    if (palette_size > full) {
      return PictureResult::Failure("Bad BMP header: " + std::to_string(h.colours_used) +
                                    " palette colours for " + std::to_string(h.bits) +
                                    " bits per pixel.");
    }
    // The whole palette must lie inside the buffer before any entry is read.
    if (h.palette_at + palette_size * h.palette_entry_size > b.size()) {
      return PictureResult::Failure("Truncated BMP picture: the palette is cut off.");
    }
    for (std::size_t i = 0; i < palette_size; ++i) {
      const std::size_t at = h.palette_at + i * h.palette_entry_size;
      palette[i] = 0xFF000000u | static_cast<std::uint32_t>(b[at + 2]) << 16 |
                   static_cast<std::uint32_t>(b[at + 1]) << 8 | b[at];
    }
  }

  // Rows are padded to whole 4-byte words, e.g. width 10 at 4 bits is 40 bits, so the stride is
  // (40 + 31) / 32 * 4 = 8 bytes. The arithmetic is done in 64 bits.
  const std::int64_t row_bits = h.width * h.bits;
  const std::int64_t stride = (row_bits + 31) / 32 * 4;
  // The last row may lack its padding: some writers stop at the last pixel.
  const std::int64_t needed = h.pixels_at + stride * (h.height - 1) + (row_bits + 7) / 8;
  if (needed > static_cast<std::int64_t>(b.size())) {
    return PictureResult::Failure("Truncated BMP picture: the pixel data is cut off.");
  }

  const int width = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height);
  Picture picture(width, height);
  // An empty picture after construction is taken as a failed allocation.
  if (picture.empty()) return PictureResult::Failure("Out of memory for a BMP picture.");
  std::uint8_t* out = picture.data();
  for (int y = 0; y < height; ++y) {
    // Bottom-up files store the lowest row first, so output row y reads file row height - 1 - y.
    const int file_row = h.top_down ? y : height - 1 - y;
    const std::uint8_t* in = b.data() + h.pixels_at + stride * file_row;
    // picture.stride() is in bytes, and each output row is then treated as 32-bit words.
    auto* row = reinterpret_cast<std::uint32_t*>(out + y * picture.stride());
    for (int x = 0; x < width; ++x) {
      std::uint32_t word = 0;
      if (h.bits == 24 || h.bits == 32) {
        const std::uint8_t* p = in + x * (h.bits / 8);
        // The fourth byte of 32-bit pictures is unused, as the system's own drawing treats it.
        word = 0xFF000000u | static_cast<std::uint32_t>(p[2]) << 16 |
               static_cast<std::uint32_t>(p[1]) << 8 | p[0];
      } else {
        // Packed pixels are read from the high bits down. At 4 bits, x = 3 is bit 12: byte 1 with
        // shift 8 - 4 - 4 = 0, the low nibble. At 1 bit, x = 0 uses shift 7.
        const int bit = x * static_cast<int>(h.bits);
        const int shift = 8 - static_cast<int>(h.bits) - bit % 8;
        const std::uint32_t index = (in[bit / 8] >> shift) & ((1u << h.bits) - 1);
        // An index past a short palette fails the whole decode, as the header promises, rather
        // than reading a zero entry.
        if (index >= palette_size) {
          return PictureResult::Failure("Bad BMP picture: palette index " + std::to_string(index) +
                                        " is beyond its " + std::to_string(palette_size) +
                                        " colours.");
        }
        word = palette[index];
      }
      row[x] = word;
    }
  }
  picture.MarkDirty();
  return {std::move(picture), {}};
}

EncodeResult EncodeBmp(const Picture& picture) {
  if (picture.empty()) return {{}, "Cannot save an empty picture as BMP."};
  const std::uint32_t width = static_cast<std::uint32_t>(picture.width());
  const std::uint32_t height = static_cast<std::uint32_t>(picture.height());
  // 24-bit rows are padded to 4 bytes, e.g. width 5 is 15 bytes, so the stride is 16 with one zero
  // byte per row.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels_at = kFileHeaderSize + kInfoHeaderSize;
  const std::uint32_t image_size = stride * height;

  std::vector<std::uint8_t> out;
  out.reserve(pixels_at + image_size);
  out.push_back('B');
  out.push_back('M');
  // The file size field is the header bytes plus all padded rows, matching what the loop below
  // appends.
  Put32(out, pixels_at + image_size);
  Put32(out, 0);
  Put32(out, pixels_at);
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, height);  // positive: bottom-up, the form every reader knows
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, kRgb);
  Put32(out, image_size);
  Put32(out, 3780);  // 96 dpi
  Put32(out, 3780);
  // Colours used and important colours are 0 because a 24-bit picture has no palette.
  Put32(out, 0);
  Put32(out, 0);

  const std::uint8_t* in = picture.data();
  // Rows go out from the last picture row up to match the positive height. The form y-- > 0 runs y
  // from height - 1 down to 0 without unsigned wrap-around.
  for (std::uint32_t y = height; y-- > 0;) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(in + y * picture.stride());
    // Bytes are written blue, green, red, taking the low byte of each word first, and the top byte
    // is dropped.
    for (std::uint32_t x = 0; x < width; ++x) {
      // Premultiplied channels are the colour composited over black.
      out.push_back(static_cast<std::uint8_t>(row[x]));
      out.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      out.push_back(static_cast<std::uint8_t>(row[x] >> 16));
    }
    // Padding zeros bring each row to the stride counted in image_size.
    out.resize(out.size() + (stride - width * 3), 0);
  }
  return {std::move(out), {}};
}

}  // namespace mizuto::ui
