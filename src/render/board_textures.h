// The board's textures on the GPU: all faces in one texture array, and the border texture.
#pragma once

#include <epoxy/gl.h>

#include "render/face_textures.h"

namespace mizuto::render {

class BoardTextures {
 public:
  BoardTextures() = default;
  ~BoardTextures();
  BoardTextures(const BoardTextures&) = delete;
  BoardTextures& operator=(const BoardTextures&) = delete;

  // Replaces the textures; linear filtering with "Anti-aliased Textures", else point sampling.
  void Upload(const FacePictures& pictures, bool linear);
  bool empty() const { return faces_ == 0; }
  // Layer of face f (1..43) in the array is f - 1.
  GLuint faces() const { return faces_; }
  GLuint border() const { return border_; }

 private:
  void Release();
  GLuint faces_ = 0;
  GLuint border_ = 0;
};

}  // namespace mizuto::render
