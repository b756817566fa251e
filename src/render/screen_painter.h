// Draws screen pictures as textured quads in pixel coordinates, over whatever is below.
#pragma once

#include <epoxy/gl.h>

#include <optional>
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

  // Frames are composed in an offscreen canvas that keeps its pixels from one frame to the
  // next, so a frame may redraw only part of the screen. Without multisampling only (the
  // canvas has one sample); false when the canvas cannot be used, and frames go straight to
  // the window as before.
  bool UseCanvas();
  // Multisampling of the canvas (0: none); the canvas is used whenever samples are wanted.
  void SetSamples(int samples);
  int samples() const { return samples_; }
  // Starts a frame of the given drawable size, cleared to colour (0xAARRGGBB). With `part`
  // (pixels, top-left origin) and a canvas holding a whole earlier frame of this size, only
  // that part is cleared and drawn: everything drawn is clipped to it, the rest stays.
  void BeginFrame(int width, int height, ui::Colour clear, const ui::Rect* part = nullptr);
  // The part the frame begun draws, when it draws only a part (see BeginFrame).
  std::optional<ui::Rect> part() const { return part_; }
  // Ends a frame: the canvas is copied to the window's back buffer, ready to be swapped; with
  // part_only, only the part drawn (the rest of the back buffer is then not to be shown).
  void FinishFrame(bool part_only = false);
  // Draws the whole texture into dst (pixels, top-left origin), scaled, with its alpha times
  // opacity (premultiplied blending).
  void Draw(const ScreenTexture& texture, const ui::Rect& dst, float opacity = 1.0f);

  // "Disable textured interface": pictures are copied onto the frame as they are, opaque and
  // at once, without blending their edges, shadows or fades into what is below.
  void set_copy(bool copy) { copy_ = copy; }

  // The current back buffer as a picture (before swapping), rows top to bottom.
  ui::Picture ReadBack() const;

 private:
  bool PrepareCanvas(int width, int height);
  void ReleaseCanvas();

  GlProgram program_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLint u_viewport_ = -1;
  GLint u_opacity_ = -1;
  int width_ = 0;
  int height_ = 0;
  bool canvas_wanted_ = false;
  bool window_single_sampled_ = false;
  int samples_ = 0;
  bool copy_ = false;
  GLuint canvas_fbo_ = 0;
  GLuint canvas_colour_ = 0;
  GLuint canvas_depth_ = 0;
  int canvas_width_ = 0;
  int canvas_height_ = 0;
  bool canvas_whole_ = false;     // a whole frame was composed in the canvas at its size
  std::optional<ui::Rect> part_;  // of the frame being drawn, when it draws only a part
  bool frame_in_canvas_ = false;
};

}  // namespace mizuto::render
