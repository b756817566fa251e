// Our own BMP reader (1-, 4-, 8-, 24- and 32-bit uncompressed) and 24-bit writer.
#pragma once

#include <cstdint>
#include <span>

#include "ui/picture_result.h"

namespace mizuto::ui {

// Decodes a whole BMP file held in memory. The picture is opaque; anything the reader does
// not handle (compression, bad header, truncated data, sizes out of range, palette indices
// beyond the palette) is an error, never a partial picture.
PictureResult DecodeBmp(std::span<const std::uint8_t> bytes);

// Encodes a picture as a 24-bit bottom-up BMP; transparent parts come out as over black.
EncodeResult EncodeBmp(const Picture& picture);

}  // namespace mizuto::ui
