// Draws the sparks of the particles and fireworks: screen squares with the particle picture,
// all in one draw, added onto the frame.
#pragma once

#include <string>
#include <vector>

#include "render/gl_program.h"
#include "render/gl_texture.h"
#include "render/particles.h"
#include "ui/picture.h"

namespace mizuto::render {

class SpriteBatch {
 public:
  SpriteBatch() = default;
  ~SpriteBatch();
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  // Needs a current GL 3.3 context.
  bool Init(std::string* error);
  // The particle picture; black is transparent. Without one a soft round spot is used.
  void SetPicture(const ui::Picture& particle);
  // Additive (source alpha, one), without depth test; blending is left off afterwards.
  void Draw(const std::vector<Sprite>& sprites, int client_width, int client_height);

 private:
  GlProgram program_;
  GlTexture texture_;
  GLuint vao_ = 0;
  GLuint vbo_ = 0;
  GLint u_viewport_ = -1;
  std::vector<float> vertices_;
};

// The spot drawn when no particle picture could be read: white, fading out from the middle.
ui::Picture DefaultParticlePicture();

}  // namespace mizuto::render
