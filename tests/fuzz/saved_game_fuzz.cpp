// Fuzz target: any bytes give a game or a reason, and a game read survives being written and
// read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using mizuto::persist::SavedGameError;
  const auto read = mizuto::persist::ReadSavedGame(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.game) {
    if (read.kind == SavedGameError::kNone || read.error.empty()) std::abort();
    return 0;
  }
  if (read.kind != SavedGameError::kNone) std::abort();
  const auto again = mizuto::persist::ReadSavedGame(mizuto::persist::WriteSavedGame(*read.game));
  if (!again.game || !(*again.game == *read.game)) std::abort();
  return 0;
}
