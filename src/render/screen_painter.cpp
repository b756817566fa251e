// Screen quads: one dynamic buffer of four vertices, premultiplied "over" blending.
#include "render/screen_painter.h"

#include <vector>

namespace mizuto::render {

namespace {

// Pixel positions become normalized device coordinates, with y flipped because GL's y runs upward.
// For a viewport of 800 x 600, (0, 0) maps to (-1, 1) and (800, 600) maps to (1, -1).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;  // pixels, top-left origin
layout(location = 1) in vec2 uv;
uniform vec2 viewport;
out vec2 texcoord;
void main() {
  vec2 ndc = vec2(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
  texcoord = uv;
}
)";

// Scaling all four premultiplied channels by opacity is what fades the quad correctly under ONE /
// ONE_MINUS_SRC_ALPHA blending.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 texcoord;
uniform sampler2D picture;
uniform float opacity;
out vec4 colour;
void main() {
  colour = texture(picture, texcoord) * opacity;
}
)";

}  // namespace

// The canvas objects are released before the quad buffers. Deleting GL objects needs the context
// they were made in.
ScreenPainter::~ScreenPainter() {
  ReleaseCanvas();
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ScreenPainter::Init(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_viewport_ = program_.Uniform("viewport");
  u_opacity_ = program_.Uniform("opacity");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // There is room for four vertices of four floats each (x, y, u, v) and no data yet; Draw
  // overwrites the buffer on every call.
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  // The stride is 16 bytes, with the texture coordinates starting 8 bytes in, after the position.
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

bool ScreenPainter::UseCanvas() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint samples = 0;
  // This reads the sample count of the window's default framebuffer. The canvas is wanted when the
  // window is single-sampled or when SetSamples has asked for multisampling.
  glGetIntegerv(GL_SAMPLES, &samples);
  window_single_sampled_ = samples <= 1;
  canvas_wanted_ = window_single_sampled_ || samples_ > 0;
  return canvas_wanted_;
}

void ScreenPainter::SetSamples(int samples) {
  if (samples == samples_) return;
  samples_ = samples;
  // A new sample count discards the canvas, so the next PrepareCanvas rebuilds it. Its kept pixels
  // are gone, which makes the next frame draw whole.
  ReleaseCanvas();
  canvas_wanted_ = window_single_sampled_ || samples_ > 0;
}

bool ScreenPainter::PrepareCanvas(int width, int height) {
  if (!canvas_wanted_ || width <= 0 || height <= 0) return false;
  // An existing canvas of the same size is reused as it is; this keeps its pixels for partial
  // frames.
  if (canvas_fbo_ && width == canvas_width_ && height == canvas_height_) return true;
  ReleaseCanvas();
  glGenFramebuffers(1, &canvas_fbo_);
  glGenRenderbuffers(1, &canvas_colour_);
  glGenRenderbuffers(1, &canvas_depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, canvas_colour_);
  // A sample count of 0 gives ordinary single-sample storage. Colour and depth-stencil must share
  // one sample count for the framebuffer to be complete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, canvas_depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, canvas_fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, canvas_colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            canvas_depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (complete && samples_ > 0) glEnable(GL_MULTISAMPLE);
  if (!complete) {
    ReleaseCanvas();
    // After a failure the canvas is not tried again, and frames go to the window until UseCanvas
    // or SetSamples wants it again.
    canvas_wanted_ = false;
    return false;
  }
  canvas_width_ = width;
  canvas_height_ = height;
  return true;
}

void ScreenPainter::ReleaseCanvas() {
  if (canvas_fbo_) glDeleteFramebuffers(1, &canvas_fbo_);
  if (canvas_colour_) glDeleteRenderbuffers(1, &canvas_colour_);
  if (canvas_depth_) glDeleteRenderbuffers(1, &canvas_depth_);
  canvas_fbo_ = canvas_colour_ = canvas_depth_ = 0;
  canvas_width_ = canvas_height_ = 0;
  // A new or missing canvas holds no earlier frame, so the next frame cannot be partial.
  canvas_whole_ = false;
}

void ScreenPainter::BeginFrame(int width, int height, ui::Colour clear, const ui::Rect* part) {
  width_ = width;
  height_ = height;
  frame_in_canvas_ = PrepareCanvas(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, frame_in_canvas_ ? canvas_fbo_ : 0);
  glViewport(0, 0, width, height);
  part_.reset();
  // A partial frame needs a canvas that already holds a whole frame; otherwise the undrawn rest
  // would be undefined. The rectangle is flipped to GL's bottom-up rows: with height 600, a part
  // at y 100 of height 50 gets scissor y 450.
  if (frame_in_canvas_ && part && canvas_whole_) {
    part_ = *part;
    glEnable(GL_SCISSOR_TEST);
    glScissor(part->x, height - part->y - part->height, part->width, part->height);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  // The colour is 0xAARRGGBB, so alpha is bits 24 to 31, then red, green and blue. The scissor set
  // above also limits this clear to the part.
  const float a = ((clear >> 24) & 0xFF) / 255.0f;
  glClearColor(((clear >> 16) & 0xFF) / 255.0f, ((clear >> 8) & 0xFF) / 255.0f,
               (clear & 0xFF) / 255.0f, a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScreenPainter::FinishFrame(bool part_only) {
  // Blits are clipped by the scissor test, so it is turned off before the canvas is copied.
  glDisable(GL_SCISSOR_TEST);
  if (!frame_in_canvas_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  if (part_only && part_) {
    const int x0 = part_->x;
    // This is the same top-left to bottom-left conversion as in BeginFrame. Source and destination
    // rectangles are equal, so GL_NEAREST copies or resolves pixel for pixel.
    const int y0 = height_ - part_->y - part_->height;
    const int x1 = x0 + part_->width;
    const int y1 = y0 + part_->height;
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  } else {
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
  }
  part_.reset();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Any finished canvas frame leaves a whole frame in the canvas, since a partial frame only ever
  // draws over a whole one.
  canvas_whole_ = true;
  frame_in_canvas_ = false;
}

void ScreenPainter::Draw(const ScreenTexture& texture, const ui::Rect& dst, float opacity) {
  // Nothing is drawn before the first BeginFrame, because width_ and height_ are still 0.
  if (texture.empty() || dst.Empty() || width_ <= 0 || height_ <= 0) return;
  const float x0 = static_cast<float>(dst.x);
  const float y0 = static_cast<float>(dst.y);
  const float x1 = static_cast<float>(dst.x + dst.width);
  const float y1 = static_cast<float>(dst.y + dst.height);
  // A triangle strip runs top-left, top-right, bottom-left, bottom-right, with texture coordinates
  // 0 to 1, so the whole texture is stretched over dst.
  const float vertices[16] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};
  glDisable(GL_DEPTH_TEST);
  // In copy mode, blending is off and opacity is forced to 1, so texels replace what is below,
  // alpha included.
  if (copy_) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
    // ONE / ONE_MINUS_SRC_ALPHA is the "over" operator for premultiplied colour.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  program_.Use();
  glUniform2f(u_viewport_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1f(u_opacity_, copy_ ? 1.0f : opacity);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(vertices), vertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

ui::Picture ScreenPainter::ReadBack() const {
  ui::Picture picture(width_, height_);
  if (picture.empty()) return picture;
  std::vector<uint8_t> rows(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // A single-sample canvas is still the read framebuffer from BeginFrame, so it is read directly.
  if (frame_in_canvas_ && samples_ > 0) {
    // Samples cannot be read: they are resolved into the window's back buffer first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, canvas_fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  }
  // The bytes come back in the same BGRA order that ScreenTexture uploads. Rows are width * 4
  // bytes, so pack alignment 4 adds no padding.
  glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  // The canvas is bound again so that further drawing of this frame goes on in the canvas.
  if (frame_in_canvas_ && samples_ > 0) glBindFramebuffer(GL_FRAMEBUFFER, canvas_fbo_);
  // GL's rows run bottom to top.
  for (int y = 0; y < height_; ++y) {
    // Picture row y takes GL row height - 1 - y; for example, the top row comes from GL's last
    // row.
    const uint8_t* src = rows.data() + static_cast<size_t>(height_ - 1 - y) * width_ * 4;
    uint8_t* dst = picture.data() + static_cast<size_t>(y) * picture.stride();
    for (int x = 0; x < width_ * 4; x += 4) {
      dst[x] = src[x];
      dst[x + 1] = src[x + 1];
      dst[x + 2] = src[x + 2];
      dst[x + 3] = 0xFF;  // the screen is opaque
    }
  }
  picture.MarkDirty();
  return picture;
}

}  // namespace mizuto::render
