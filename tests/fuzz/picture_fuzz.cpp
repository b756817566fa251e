// Fuzz target: BMP and JPEG bytes give a picture or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/bmp.h"
#include "ui/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  const auto bmp = mizuto::ui::DecodeBmp(bytes);
  const auto jpeg = mizuto::ui::DecodeJpeg(bytes);
  return (bmp.ok() && bmp.picture.empty()) || (jpeg.ok() && jpeg.picture.empty()) ? 1 : 0;
}
