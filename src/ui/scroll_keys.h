// The keys that scroll a text view: arrows by a line, Page Up/Down by a page, Home and End.
#pragma once

#include <cstdint>
#include <optional>

namespace mizuto::ui {

// The scroll position a key asks for (before clamping), or nothing for a key that does not scroll.
std::optional<int> ScrollForKey(std::uint16_t key, int scroll, int line, int page, int max);

}  // namespace mizuto::ui
