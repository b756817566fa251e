// Conversions between 0xAARRGGBB colours and the premultiplied words Cairo stores.
#pragma once

#include <cstdint>

#include "ui/picture.h"

namespace mizuto::ui {

// Each channel becomes c * a / 255, rounded to nearest by the +127. For example, red 0xFF at alpha
// 0x80 gives (255 * 128 + 127) / 255 = 128 = 0x80. Opaque colours pass unchanged, and alpha 0
// gives the all-zero word.
inline std::uint32_t Premultiply(Colour colour) {
  const std::uint32_t a = colour >> 24;
  if (a == 0xFF) return colour;
  if (a == 0) return 0;
  const auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((colour >> 16) & 0xFF) << 16) | (scale((colour >> 8) & 0xFF) << 8) |
         scale(colour & 0xFF);
}

inline Colour Unpremultiply(std::uint32_t word) {
  const std::uint32_t a = word >> 24;
  if (a == 0xFF) return word;
  if (a == 0) return 0;
  const auto scale = [a](std::uint32_t c) {
    // This reverses Premultiply with rounding. The clamp covers a channel larger than alpha, e.g.
    // 0x90 at alpha 0x80 gives (144 * 255 + 64) / 128 = 287, which becomes 255.
    const std::uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  return (a << 24) | (scale((word >> 16) & 0xFF) << 16) | (scale((word >> 8) & 0xFF) << 8) |
         scale(word & 0xFF);
}

}  // namespace mizuto::ui
