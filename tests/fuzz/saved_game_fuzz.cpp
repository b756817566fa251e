// Fuzz target: any bytes give a game or a reason, and a game read survives being written and
// read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace mizuto::persist;
  const SavedGameRead read =
      ReadSavedGame(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.game.has_value() == (read.kind != SavedGameError::kNone)) std::abort();
  if (!read.game) return read.error.empty() ? (std::abort(), 0) : 0;
  const SavedGameRead again = ReadSavedGame(WriteSavedGame(*read.game));
  if (!again.game || !(*again.game == *read.game)) std::abort();
  return 0;
}
