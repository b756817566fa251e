// The board's textures on the GPU: all faces in one texture array, the three borders, the
// platform and the small tile set of the grid games.
#pragma once

#include <epoxy/gl.h>

#include "render/face_textures.h"
#include "render/gl_texture.h"
#include "render/render_options.h"
#include "render/texture_pictures.h"

namespace mizuto::render {

class BoardTextures {
 public:
  // Replaces the faces and the Default border; linear filtering with "Anti-aliased Textures",
  // else point sampling.
  void Upload(const FacePictures& pictures, bool linear);
  // The Marble and Ivory borders from their pictures (loaded by the caller).
  void SetBorders(const ui::Picture& marble, const ui::Picture& ivory, bool square_only,
                  bool linear);
  void SetPlatform(const PlatformPictures& pictures, bool linear);
  void SetSmallTiles(const std::array<ui::Picture, kSmallTilePieces>& pieces, int size,
                     bool linear);

  bool empty() const { return !faces_; }
  // Layer of face f (1..43) in the array is f - 1.
  GLuint faces() const { return faces_.id(); }
  GLuint border() const { return default_border_.id(); }
  // The chosen border; the Default one when the chosen picture was never given.
  GLuint border(BorderKind kind) const;
  GLuint platform_top() const { return platform_top_.id(); }
  GLuint logo() const { return logo_.id(); }
  // Layer i is piece i + 1; layer kJokerIndex the joker.
  GLuint small_tiles() const { return small_tiles_.id(); }

 private:
  GlTexture faces_;
  GlTexture default_border_;
  GlTexture marble_;
  GlTexture ivory_;
  GlTexture platform_top_;
  GlTexture logo_;
  GlTexture small_tiles_;
};

}  // namespace mizuto::render
