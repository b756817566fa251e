/*
 * Owns the GL objects of the special effects: the environment and height textures live in
 * GlTexture, while the EMBM offset map and the cube map are raw texture names created, replaced
 * and deleted here. SetPictures and SetBackground rebuild their textures from pictures and leave
 * no texture bound. Bind later attaches the ones an effect needs to the shader's units. A missing
 * picture leaves its name at zero, which Bind reports as false so the effect is skipped.
 */
#include "render/effect_textures.h"

#include "render/board_shader.h"
#include "render/effect_pictures.h"

namespace mizuto::render {

EffectTextures::~EffectTextures() {
  if (offsets_) glDeleteTextures(1, &offsets_);
  if (cube_) glDeleteTextures(1, &cube_);
}

void EffectTextures::SetPictures(const ui::Picture& environment, const ui::Picture& bump) {
  environment_.Upload2DOpaque(environment, /*linear=*/true, /*repeat=*/true);
  heights_.Upload2D(bump, /*linear=*/true, /*repeat=*/true);
  // The old offset map is deleted before the empty check, so an empty bump picture leaves no stale
  // offsets behind.
  if (offsets_) glDeleteTextures(1, &offsets_);
  offsets_ = 0;
  if (bump.empty()) return;
  const std::vector<std::int8_t> offsets = EmbmOffsets(bump);
  glGenTextures(1, &offsets_);
  glBindTexture(GL_TEXTURE_2D, offsets_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Alignment 1 suits the tightly packed byte pairs, and it is put back to GL's default of 4
  // afterwards.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL_RG8_SNORM reads each signed byte as a value from -1 to 1, with du in red and dv in green.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8_SNORM, kEffectSide, kEffectSide, 0, GL_RG, GL_BYTE,
               offsets.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void EffectTextures::SetBackground(const ui::Picture& background) {
  if (cube_) glDeleteTextures(1, &cube_);
  cube_ = 0;
  if (background.empty()) return;
  const ui::Picture face = CubeMapFace(background);
  glGenTextures(1, &cube_);
  glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
    glTexParameteri(GL_TEXTURE_CUBE_MAP, wrap, GL_MIRRORED_REPEAT);
  }
  // The row length in pixels comes from the stride, so padded picture rows are read correctly.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, face.stride() / 4);
  // The same face goes to all six sides of the cube.
  for (int i = 0; i < 6; ++i) {
    glTexImage2D(static_cast<GLenum>(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i), 0, GL_RGBA8, kEffectSide,
                 kEffectSide, 0, GL_BGRA, GL_UNSIGNED_BYTE, face.data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
}

bool EffectTextures::Bind(SpecialEffect effect) const {
  switch (effect) {
    case SpecialEffect::kNone:
      return false;
    case SpecialEffect::kCubeMapping:
      if (!cube_) return false;
      glActiveTexture(GL_TEXTURE0 + BoardShader::kCubeUnit);
      glBindTexture(GL_TEXTURE_CUBE_MAP, cube_);
      break;
    case SpecialEffect::kEnvironmentMapping:
    case SpecialEffect::kBumpEmbm:
      // EMBM also needs the offset map; environment mapping binds offsets_ too, even when it is
      // zero.
      if (!environment_ || (effect == SpecialEffect::kBumpEmbm && !offsets_)) return false;
      glActiveTexture(GL_TEXTURE0 + BoardShader::kEnvironmentUnit);
      glBindTexture(GL_TEXTURE_2D, environment_.id());
      glActiveTexture(GL_TEXTURE0 + BoardShader::kOffsetsUnit);
      glBindTexture(GL_TEXTURE_2D, offsets_);
      break;
    case SpecialEffect::kBumpEmboss:
      if (!heights_) return false;
      glActiveTexture(GL_TEXTURE0 + BoardShader::kHeightsUnit);
      glBindTexture(GL_TEXTURE_2D, heights_.id());
      break;
  }
  // Unit 0 is made active again so later texture binds land on it.
  glActiveTexture(GL_TEXTURE0);
  return true;
}

}  // namespace mizuto::render
