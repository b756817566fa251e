// Translation of SDL key symbols to the game's virtual key codes.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace mizuto::platform {

// 0 for keys the game has no code for.
uint16_t VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace mizuto::platform
