/*
 * Maps the arrow, page, Home and End keys to a scroll offset without clamping, so Up at offset 0
 * gives -line and the caller clamps; max is read only for End.
 */
#include "ui/scroll_keys.h"

#include "platform/key_codes.h"

namespace mizuto::ui {

std::optional<int> ScrollForKey(std::uint16_t key, int scroll, int line, int page, int max) {
  namespace vk = platform::vk;
  switch (key) {
    case vk::kUp:
      return scroll - line;
    case vk::kDown:
      return scroll + line;
    case vk::kPrior:
      return scroll - page;
    case vk::kNext:
      return scroll + page;
    case vk::kHome:
      return 0;
    case vk::kEnd:
      return max;
    default:
      return std::nullopt;
  }
}

}  // namespace mizuto::ui
