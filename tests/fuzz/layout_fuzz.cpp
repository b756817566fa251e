// Fuzz target: layout files must parse without reading outside the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/layout_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto layout = mizuto::core::ParseLayoutText(
      std::string_view(reinterpret_cast<const char*>(data), size));
  return layout.cells.AnchorCount() > 3400 ? 1 : 0;
}
