// What the window system needs from the program: pause, sound, clipboard, the start screen.
#pragma once

#include <string>
#include <string_view>

#include "ui/picture.h"

namespace mizuto::ui {

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // The automatic pause of the game while a window other than the start screen is shown.
  virtual void PauseForWindow() = 0;
  virtual void ResumeAfterWindow() = 0;
  virtual void PlaySound(std::string_view name) = 0;
  // UTF-8 clipboard text, empty when there is none.
  virtual std::string ClipboardText() = 0;
  // A window that had replaced the start screen ended: show a new start screen.
  virtual void ReturnToStartScreen() = 0;
  // The part of the board a window should leave visible when it can (the texts beside a game),
  // in client pixels; empty when nothing is to be kept clear.
  virtual Rect KeptClear() const { return {}; }
};

// The screen areas windows are placed in, in client pixels.
struct WindowGeometry {
  int client_width = 0;
  int client_height = 0;
  // The board area below the bars.
  Rect board;
  // Presses above this line never start a window drag.
  int toolbar_bottom = 0;
};

// The menu options that shape windows.
struct WindowOptions {
  bool animate = true;      // "Animate Windows"
  bool cool_shadow = true;  // "Cool Window Shadow"
  bool allow_move = true;   // "Allow windows to be moved"
};

enum class WindowKind { kExclusive, kStartScreen };

}  // namespace mizuto::ui
