// A GL texture owned by one object, uploaded from premultiplied BGRA pictures.
#pragma once

#include <epoxy/gl.h>

#include <span>

#include "ui/picture.h"

namespace mizuto::render {

// "Force 16-bit textures": opaque pictures are kept in 5-6-5 bits on the GPU from the next
// upload on.
void SetForce16BitTextures(bool on);
bool Force16BitTextures();
// The picture as 5-6-5 bits keep it (each channel's low bits cleared, then widened back).
ui::Picture Quantized565(const ui::Picture& picture);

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
  // An opaque picture: in 16 bits (5-6-5) while "Force 16-bit textures" is on.
  void Upload2DOpaque(const ui::Picture& picture, bool linear, bool repeat = false);
  // One layer per picture, all of size x size; pictures of another size leave their layer blank.
  void UploadArray(std::span<const ui::Picture> layers, int size, bool linear);
  void Release();
  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void UploadPixels(const ui::Picture& picture, bool linear, bool repeat, GLenum internal_format);

  GLuint id_ = 0;
};

}  // namespace mizuto::render
