// Screen quads: one dynamic buffer of four vertices, premultiplied "over" blending.
#include "render/screen_painter.h"

#include <vector>

namespace mizuto::render {

namespace {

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

ScreenPainter::~ScreenPainter() {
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
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glBindVertexArray(0);
  return true;
}

void ScreenPainter::BeginFrame(int width, int height, ui::Colour clear) {
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  const float a = ((clear >> 24) & 0xFF) / 255.0f;
  glClearColor(((clear >> 16) & 0xFF) / 255.0f, ((clear >> 8) & 0xFF) / 255.0f,
               (clear & 0xFF) / 255.0f, a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ScreenPainter::Draw(const ScreenTexture& texture, const ui::Rect& dst, float opacity) {
  if (texture.empty() || dst.Empty() || width_ <= 0 || height_ <= 0) return;
  const float x0 = static_cast<float>(dst.x);
  const float y0 = static_cast<float>(dst.y);
  const float x1 = static_cast<float>(dst.x + dst.width);
  const float y1 = static_cast<float>(dst.y + dst.height);
  const float vertices[16] = {x0, y0, 0, 0, x1, y0, 1, 0, x0, y1, 0, 1, x1, y1, 1, 1};
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform2f(u_viewport_, static_cast<float>(width_), static_cast<float>(height_));
  glUniform1f(u_opacity_, opacity);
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
  glReadPixels(0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  // GL's rows run bottom to top.
  for (int y = 0; y < height_; ++y) {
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
