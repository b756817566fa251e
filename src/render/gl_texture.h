// A GL texture owned by one object, uploaded from premultiplied BGRA pictures.
#pragma once

#include <epoxy/gl.h>

#include <span>

#include "ui/picture.h"

namespace mizuto::render {

class GlTexture {
 public:
  GlTexture() = default;
  ~GlTexture() { Release(); }
  GlTexture(GlTexture&& other) noexcept;
  GlTexture& operator=(GlTexture&& other) noexcept;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  // Replaces the texture with the picture; empty pictures leave no texture. repeat lets
  // coordinates beyond 1 tile the picture.
  void Upload2D(const ui::Picture& picture, bool linear, bool repeat = false);
  // One layer per picture, all of size x size; pictures of another size leave their layer blank.
  void UploadArray(std::span<const ui::Picture> layers, int size, bool linear);
  void Release();
  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
};

}  // namespace mizuto::render
