// A picture uploaded to the GPU for drawing on the screen.
#pragma once

#include <epoxy/gl.h>

#include "ui/picture.h"

namespace mizuto::render {

class ScreenTexture {
 public:
  ScreenTexture() = default;
  ~ScreenTexture();
  ScreenTexture(ScreenTexture&& other) noexcept;
  ScreenTexture& operator=(ScreenTexture&& other) noexcept;
  ScreenTexture(const ScreenTexture&) = delete;
  ScreenTexture& operator=(const ScreenTexture&) = delete;

  // Uploads the picture's premultiplied pixels as they are (BGRA bytes), replacing the old ones.
  void Upload(const ui::Picture& picture);
  bool empty() const { return id_ == 0; }
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace mizuto::render
