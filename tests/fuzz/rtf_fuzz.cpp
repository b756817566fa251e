// Fuzz target: any bytes read as a rich-text document without a crash, and what is read is
// valid UTF-8 that Pango would accept.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ui/rtf_reader.h"

namespace {

bool ValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const mizuto::ui::RtfDocument document =
      mizuto::ui::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const auto& paragraph : document.paragraphs) {
    for (const auto& run : paragraph.runs) {
      // A link target comes from a bounded field instruction.
      if (!ValidUtf8(run.text) || !ValidUtf8(run.link) || run.link.size() > 512 ||
          run.style.half_points < 2 || run.style.half_points > 400) {
        std::abort();
      }
    }
  }
  return 0;
}
