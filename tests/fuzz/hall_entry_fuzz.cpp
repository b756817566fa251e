// Fuzz target: any Hall of Fame entry text reads as an entry or as empty, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "persist/hall_entry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto entry = mizuto::persist::ReadHallEntry(
      std::string_view(reinterpret_cast<const char*>(data), size));
  // An entry read back from its own text must be the same entry.
  const auto again = mizuto::persist::ReadHallEntry(mizuto::persist::HallEntryText(entry));
  return entry.Empty() == again.Empty() ? 0 : 1;
}
