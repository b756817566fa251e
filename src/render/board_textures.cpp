// Uploads premultiplied BGRA pictures, as Cairo keeps them, into GL textures.
#include "render/board_textures.h"

namespace mizuto::render {

namespace {

void SetFiltering(GLenum target, bool linear) {
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(target, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

BoardTextures::~BoardTextures() {
  Release();
}

void BoardTextures::Release() {
  if (faces_) glDeleteTextures(1, &faces_);
  if (border_) glDeleteTextures(1, &border_);
  faces_ = border_ = 0;
}

void BoardTextures::Upload(const FacePictures& pictures, bool linear) {
  Release();
  const int size = pictures.size;
  glGenTextures(1, &faces_);
  glBindTexture(GL_TEXTURE_2D_ARRAY, faces_);
  SetFiltering(GL_TEXTURE_2D_ARRAY, linear);
  glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, size, size, core::kBlankFace, 0, GL_BGRA,
               GL_UNSIGNED_BYTE, nullptr);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  for (int face = 1; face <= core::kBlankFace; ++face) {
    const ui::Picture& p = pictures.faces[face];
    if (p.empty() || p.width() != size || p.height() != size) continue;
    glPixelStorei(GL_UNPACK_ROW_LENGTH, p.stride() / 4);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, face - 1, size, size, 1, GL_BGRA,
                    GL_UNSIGNED_BYTE, p.data());
  }
  if (!pictures.border.empty()) {
    glGenTextures(1, &border_);
    glBindTexture(GL_TEXTURE_2D, border_);
    SetFiltering(GL_TEXTURE_2D, linear);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pictures.border.stride() / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pictures.border.width(), pictures.border.height(), 0,
                 GL_BGRA, GL_UNSIGNED_BYTE, pictures.border.data());
  }
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace mizuto::render
