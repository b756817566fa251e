// Cairo's ARGB32 is premultiplied BGRA in memory, which GL takes as GL_BGRA unchanged.
#include "render/screen_texture.h"

#include <utility>

namespace mizuto::render {

ScreenTexture::~ScreenTexture() {
  if (id_) glDeleteTextures(1, &id_);
}

ScreenTexture::ScreenTexture(ScreenTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

ScreenTexture& ScreenTexture::operator=(ScreenTexture&& other) noexcept {
  if (this != &other) {
    // The old texture is deleted before the other's is taken. A self-move is skipped, since it
    // would delete the texture it keeps.
    if (id_) glDeleteTextures(1, &id_);
    id_ = std::exchange(other.id_, 0);
    width_ = other.width_;
    height_ = other.height_;
  }
  return *this;
}

void ScreenTexture::Upload(const ui::Picture& picture) {
  // An empty picture leaves everything unchanged, including a texture that has no id yet.
  if (picture.empty()) return;
  if (!id_) glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops linear filtering at the quad's edges from pulling in texels from the opposite
  // side.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // The row length is given in pixels (stride / 4), so padding after each row is skipped. It is
  // reset to 0 at the end so later uploads are not affected.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, picture.stride() / 4);
  // A picture of a larger scale brings all its pixels.
  if (picture.pixel_width() == width_ && picture.pixel_height() == height_) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_BYTE,
                    picture.data());
  } else {
    width_ = picture.pixel_width();
    height_ = picture.pixel_height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 picture.data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace mizuto::render
