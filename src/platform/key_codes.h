// Virtual key codes: the game's key table is written in these, whatever the keyboard layer.
#pragma once

#include <cstdint>

namespace mizuto::platform::vk {

inline constexpr uint16_t kBack = 0x08;
inline constexpr uint16_t kTab = 0x09;
inline constexpr uint16_t kReturn = 0x0D;
inline constexpr uint16_t kShift = 0x10;
inline constexpr uint16_t kControl = 0x11;
inline constexpr uint16_t kMenu = 0x12;  // Alt
inline constexpr uint16_t kPause = 0x13;
inline constexpr uint16_t kEscape = 0x1B;
inline constexpr uint16_t kSpace = 0x20;
inline constexpr uint16_t kPrior = 0x21;
inline constexpr uint16_t kNext = 0x22;
inline constexpr uint16_t kEnd = 0x23;
inline constexpr uint16_t kHome = 0x24;
inline constexpr uint16_t kLeft = 0x25;
inline constexpr uint16_t kUp = 0x26;
inline constexpr uint16_t kRight = 0x27;
inline constexpr uint16_t kDown = 0x28;
inline constexpr uint16_t kInsert = 0x2D;
inline constexpr uint16_t kDelete = 0x2E;
inline constexpr uint16_t kAdd = 0x6B;
inline constexpr uint16_t kSubtract = 0x6D;
inline constexpr uint16_t kF1 = 0x70;  // F1..F12 follow in order

inline constexpr uint16_t Function(int n) {
  return static_cast<uint16_t>(kF1 + n - 1);
}
// Letters and digits are their upper-case ASCII codes.
inline constexpr uint16_t Letter(char c) {
  return static_cast<uint16_t>(c >= 'a' ? c - 32 : c);
}

}  // namespace mizuto::platform::vk
