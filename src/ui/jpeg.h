// JPEG decoding and encoding with libjpeg, reporting corrupt data as an error text.
#pragma once

#include <cstdint>
#include <span>

#include "ui/picture_result.h"

namespace mizuto::ui {

// Decodes a whole JPEG file held in memory into an opaque picture. Corrupt or truncated data
// and unsupported colour spaces give an error, never a partial picture.
PictureResult DecodeJpeg(std::span<const std::uint8_t> bytes);

// Encodes a picture at quality 1..100 (clamped); transparent parts come out as over black.
EncodeResult EncodeJpeg(const Picture& picture, int quality);

}  // namespace mizuto::ui
