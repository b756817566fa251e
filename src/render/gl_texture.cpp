// Cairo's ARGB32 is premultiplied BGRA in memory, which GL takes as GL_BGRA unchanged.
#include "render/gl_texture.h"

#include <cstdint>
#include <utility>

namespace mizuto::render {

namespace {

// Acts on the texture bound to target. Min and mag share one filter, and no mipmaps are made, so
// the filter never needs them.
void SetSampling(GLenum target, bool linear, bool repeat) {
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
}

// Shared by the whole process and read at each Upload2DOpaque; textures already uploaded keep
// their format.
bool force_16_bit = false;

}  // namespace

void SetForce16BitTextures(bool on) {
  force_16_bit = on;
}

bool Force16BitTextures() {
  return force_16_bit;
}

// Each channel keeps its top bits, which are then copied into the cleared low bits. Example: red
// 0x84 becomes 0x80 | 0x04 = 0x84, and 0xFF stays 0xFF. Alpha is forced to 0xFF, so this only
// suits opaque pictures.
ui::Picture Quantized565(const ui::Picture& picture) {
  ui::Picture out = picture;
  for (int y = 0; y < out.height(); ++y) {
    // Rows are addressed by stride in bytes, so any padding after each row is left as it is.
    auto* row = reinterpret_cast<std::uint32_t*>(out.data() + y * out.stride());
    for (int x = 0; x < out.width(); ++x) {
      const std::uint32_t c = row[x];
      const std::uint32_t r = (c >> 16) & 0xF8, g = (c >> 8) & 0xFC, b = c & 0xF8;
      row[x] = 0xFF000000u | ((r | r >> 5) << 16) | ((g | g >> 6) << 8) | (b | b >> 5);
    }
  }
  out.MarkDirty();
  return out;
}

void GlTexture::Upload2DOpaque(const ui::Picture& picture, bool linear, bool repeat) {
  // An empty picture goes through Upload2D, which only releases the texture.
  if (!force_16_bit || picture.empty()) {
    Upload2D(picture, linear, repeat);
    return;
  }
  UploadPixels(Quantized565(picture), linear, repeat, GL_RGB5);
}

// The source is left holding 0, so its destructor deletes nothing.
GlTexture::GlTexture(GlTexture&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
  // Without this check a self-move would delete the very texture it keeps.
  if (this != &other) {
    Release();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void GlTexture::Release() {
  if (id_) glDeleteTextures(1, &id_);
  id_ = 0;
}

void GlTexture::Upload2D(const ui::Picture& picture, bool linear, bool repeat) {
  UploadPixels(picture, linear, repeat, GL_RGBA8);
}

void GlTexture::UploadPixels(const ui::Picture& picture, bool linear, bool repeat,
                             GLenum internal_format) {
  Release();
  if (picture.empty()) return;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  SetSampling(GL_TEXTURE_2D, linear, repeat);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The row length is given in pixels from the byte stride (4 bytes per pixel), so padded rows are
  // read correctly. It is reset to 0 afterwards, so later uploads are not affected.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.stride() / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internal_format), picture.width(),
               picture.height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, picture.data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// Storage for every layer is allocated first with no data. Then each picture of exactly size ×
// size fills the layer at its own index; other pictures leave their layer as allocated.
void GlTexture::UploadArray(std::span<const ui::Picture> layers, int size, bool linear) {
  Release();
  if (layers.empty() || size <= 0) return;
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, id_);
  SetSampling(GL_TEXTURE_2D_ARRAY, linear, false);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, static_cast<GLsizei>(layers.size()), 0,
               GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const ui::Picture& p = layers[i];
    if (p.empty() || p.width() != size || p.height() != size) continue;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, p.stride() / 4);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, static_cast<GLint>(i), size, size, 1, GL_BGRA,
                    GL_UNSIGNED_BYTE, p.data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace mizuto::render
