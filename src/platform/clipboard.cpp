// Clipboard through SDL; needs SDL's video subsystem.
#include "platform/clipboard.h"

#include <SDL.h>

namespace mizuto::platform {

std::string ClipboardText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  SDL_free(text);
  return result;
}

}  // namespace mizuto::platform
