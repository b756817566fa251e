// Showing part of a frame: the software renderer copies the whole window to the X server at every
// swap, so a frame that changed a strip (the clock's second) copies only that strip.
#pragma once

struct SDL_Window;

namespace mizuto::platform {

class SubBufferPresent {
 public:
  // Looks for the X server's copy of a part of the back buffer on the window's GLX drawable;
  // without it (another video driver, EGL, a driver without the extension) Copy always fails.
  explicit SubBufferPresent(SDL_Window* window);

  bool available() const { return copy_ != nullptr; }
  // Copies the rectangle (from the top left, in pixels) of the back buffer to the screen and
  // leaves the back buffer as it is; false when it cannot.
  bool Copy(int x, int y, int width, int height, int drawable_height) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                                int height);
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFunction copy_ = nullptr;
};

}  // namespace mizuto::platform
