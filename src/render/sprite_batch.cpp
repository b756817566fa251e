// Two triangles per spark in one dynamic buffer: a few hundred sparks cost one draw.
#include "render/sprite_batch.h"

#include <algorithm>
#include <cmath>

#include "render/face_textures.h"

namespace mizuto::render {

namespace {

// The same pixel-to-device conversion as the screen quads, plus a colour for each vertex that
// tints the texel.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;  // pixels, top-left origin
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 viewport;
out vec2 texcoord;
out vec4 tint;
void main() {
  gl_Position = vec4(position.x / viewport.x * 2.0 - 1.0, 1.0 - position.y / viewport.y * 2.0,
                     0.0, 1.0);
  texcoord = uv;
  tint = colour;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 texcoord;
in vec4 tint;
uniform sampler2D picture;
out vec4 result;
void main() {
  result = texture(picture, texcoord) * tint;
}
)";

// Each vertex is x, y, u, v, r, g, b, a: the 8 floats that Init's attribute pointers split into
// locations 0, 1 and 2.
constexpr int kFloatsPerVertex = 8;

}  // namespace

ui::Picture DefaultParticlePicture() {
  constexpr int kSide = 16;
  ui::Picture spot(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The sample point is the pixel centre, mapped to -1..1: pixel 0 gives -0.9375, and pixel 8
      // gives 0.0625.
      const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
      const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
      // Brightness falls linearly from the centre to 0 at distance 1 and stays 0 in the corners.
      // Near the centre, distance 0.088 gives v 0.91, which becomes grey 232.
      const float v = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      const auto c = static_cast<std::uint8_t>(std::lround(255.0f * v));
      spot.SetPixel(x, y, ui::Rgb(c, c, c));
    }
  }
  // The spot goes through the same BlackToTransparent step that SetPicture applies to every
  // particle picture.
  BlackToTransparent(spot);
  return spot;
}

SpriteBatch::~SpriteBatch() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SpriteBatch::Init(std::string* error) {
  if (!program_.Build(kVertexShader, kFragmentShader, error)) return false;
  u_viewport_ = program_.Uniform("viewport");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(2);
  // The colour has four floats and starts 16 bytes in, after position and texture coordinates.
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(4 * sizeof(float)));
  glBindVertexArray(0);
  // Loading the default spot here means Draw has a texture even if SetPicture is never called.
  SetPicture(DefaultParticlePicture());
  return true;
}

void SpriteBatch::SetPicture(const ui::Picture& particle) {
  if (particle.empty()) return;
  // The caller's picture is copied so the keying does not change it.
  ui::Picture keyed = particle;
  BlackToTransparent(keyed);
  texture_.Upload2D(keyed, /*linear=*/true);
}

void SpriteBatch::Draw(const std::vector<Sprite>& sprites, int client_width, int client_height) {
  // Nothing is drawn if there are no sprites, Init has not run, or no texture is loaded.
  if (sprites.empty() || vao_ == 0 || !texture_) return;
  // clear keeps the vector's capacity, so a steady number of sparks does not reallocate from frame
  // to frame.
  vertices_.clear();
  vertices_.reserve(sprites.size() * 6 * kFloatsPerVertex);
  for (const Sprite& s : sprites) {
    // Sprites with zero or negative size add no vertices.
    if (s.size <= 0.0f) continue;
    const float x0 = s.x, y0 = s.y, x1 = s.x + s.size, y1 = s.y + s.size;
    // The two triangles share the x0,y1 to x1,y0 diagonal, and size is used for both sides, so
    // each quad is square. For example, a sprite at (10, 20) of size 8 covers (10, 20) to (18,
    // 28).
    const float corners[6][4] = {{x0, y0, 0, 0}, {x1, y0, 1, 0}, {x0, y1, 0, 1},
                                 {x0, y1, 0, 1}, {x1, y0, 1, 0}, {x1, y1, 1, 1}};
    for (const auto& c : corners) {
      vertices_.insert(vertices_.end(),
                       {c[0], c[1], c[2], c[3], s.colour.r, s.colour.g, s.colour.b, s.colour.a});
    }
  }
  // If every sprite was skipped, no GL state is touched.
  if (vertices_.empty()) return;
  program_.Use();
  glUniform2f(u_viewport_, static_cast<float>(client_width), static_cast<float>(client_height));
  glViewport(0, 0, client_width, client_height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Additive blending adds colour times alpha to what is below. Overlapping sparks brighten, and
  // the order of the sprites does not change the result.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // The whole buffer is given new storage each call, because the vertex count changes from frame
  // to frame.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloatsPerVertex));
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  // The blend function is set to plain source-alpha blending before blending is disabled, so
  // SRC_ALPHA / ONE is not left in place.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_BLEND);
}

}  // namespace mizuto::render
