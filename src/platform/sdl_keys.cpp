// SDL key symbols → virtual key codes.
#include "platform/sdl_keys.h"

#include "platform/key_codes.h"

namespace mizuto::platform {

// Letters, digits and F1 to F12 are mapped by offset from the first key of each range, which
// relies on SDL giving each range consecutive codes; lowercase SDL letters become uppercase codes,
// so 'c' gives 'A' + 2 = 'C'.
uint16_t VirtualKeyFromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>('0' + (key - SDLK_0));
  // F5 passes 1 + 4 = 5 to vk::Function.
  if (key >= SDLK_F1 && key <= SDLK_F12) return vk::Function(1 + (key - SDLK_F1));
  switch (key) {
    case SDLK_BACKSPACE:
      return vk::kBack;
    case SDLK_TAB:
      return vk::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return vk::kReturn;
    // Left and right modifiers fold into one code each, so the game cannot tell the sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return vk::kShift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return vk::kControl;
    case SDLK_LALT:
    case SDLK_RALT:
      return vk::kMenu;
    case SDLK_PAUSE:
      return vk::kPause;
    case SDLK_ESCAPE:
      return vk::kEscape;
    case SDLK_SPACE:
      return vk::kSpace;
    case SDLK_PAGEUP:
      return vk::kPrior;
    case SDLK_PAGEDOWN:
      return vk::kNext;
    case SDLK_END:
      return vk::kEnd;
    case SDLK_HOME:
      return vk::kHome;
    case SDLK_LEFT:
      return vk::kLeft;
    case SDLK_UP:
      return vk::kUp;
    case SDLK_RIGHT:
      return vk::kRight;
    case SDLK_DOWN:
      return vk::kDown;
    case SDLK_INSERT:
      return vk::kInsert;
    case SDLK_DELETE:
      return vk::kDelete;
    case SDLK_KP_PLUS:
      return vk::kAdd;
    case SDLK_KP_MINUS:
      return vk::kSubtract;
    // Any other key, keypad digits included, gives 0, the value for keys with no code.
    default:
      return 0;
  }
}

}  // namespace mizuto::platform
