// The textures of the special tile effects, bound to their units while the board is drawn.
#pragma once

#include <epoxy/gl.h>

#include "render/gl_texture.h"
#include "render/render_options.h"
#include "ui/picture.h"

namespace mizuto::render {

class EffectTextures {
 public:
  EffectTextures() = default;
  ~EffectTextures();
  EffectTextures(const EffectTextures&) = delete;
  EffectTextures& operator=(const EffectTextures&) = delete;

  // The environment and bump pictures of the program, and the background the cube map holds.
  void SetPictures(const ui::Picture& environment, const ui::Picture& bump);
  void SetBackground(const ui::Picture& background);
  // Binds what the effect needs; false when a texture is missing (the effect is then left out).
  bool Bind(SpecialEffect effect) const;

 private:
  GlTexture environment_;
  GlTexture heights_;
  GLuint offsets_ = 0;
  GLuint cube_ = 0;
};

}  // namespace mizuto::render
