// Input as the game sees it: client coordinates, buttons, Windows-style virtual key codes.
#pragma once

#include <cstdint>
#include <string>

namespace mizuto::platform {

enum class MouseButton { kNone, kLeft, kRight, kMiddle };

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct PointerEvent {
  int x = 0;  // client coordinates, pixels from the top left of the game surface
  int y = 0;
  MouseButton button = MouseButton::kNone;
  int clicks = 1;  // 2 for the second press of a double click
  Modifiers modifiers;
};

struct WheelEvent {
  int x = 0;
  int y = 0;
  int delta = 0;  // positive away from the player, in notches of 120 per wheel step
  Modifiers modifiers;
};

struct KeyEvent {
  uint16_t key = 0;  // virtual key code (see key_codes.h)
  Modifiers modifiers;
  bool repeat = false;
};

}  // namespace mizuto::platform
