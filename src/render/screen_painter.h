// Draws screen pictures as textured quads in pixel coordinates, over whatever is below.
#pragma once

#include <epoxy/gl.h>

#include <string>

#include "render/gl_program.h"
#include "render/screen_texture.h"
#include "ui/picture.h"

namespace mizuto::render {

class ScreenPainter {
 public:
  ScreenPainter() = default;
  ~ScreenPainter();
  ScreenPainter(const ScreenPainter&) = delete;
  ScreenPainter& operator=(const ScreenPainter&) = delete;

  // Needs a current GL 3.3 context; on failure returns false with the reason.
  bool Init(std::string* error);

  // Starts a frame of the given drawable size, cleared to colour (0xAARRGGBB).
  void BeginFrame(int width, int height, ui::Colour clear);
  // Draws the whole texture into dst (pixels, top-left origin), scaled, with its alpha times
  // opacity (premultiplied blending).
  void Draw(const ScreenTexture& texture, const ui::Rect& dst, float opacity = 1.0f);

  // The current back buffer as a picture (before swapping), rows top to bottom.
  ui::Picture ReadBack() const;

 private:
  GlProgram program_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLint u_viewport_ = -1;
  GLint u_opacity_ = -1;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace mizuto::render
