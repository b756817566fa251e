// Borders and the logo repeat: the Slider plate and the platform's sides tile them.
#include "render/board_textures.h"

namespace mizuto::render {

void BoardTextures::Upload(const FacePictures& pictures, bool linear) {
  // Skipping entry 0 of the pictures puts face f on layer f - 1, matching SetTexturing's face - 1.
  faces_.UploadArray(std::span(pictures.faces).subspan(1), pictures.size, linear);
  default_border_.Upload2D(pictures.border, linear, true);
}

void BoardTextures::SetBorders(const ui::Picture& marble, const ui::Picture& ivory,
                               bool square_only, bool linear) {
  // Both borders are rebuilt on every call; an empty picture leaves its texture empty, which
  // border() then treats as missing.
  marble_.Upload2DOpaque(BorderPicture(marble, square_only), linear, true);
  ivory_.Upload2DOpaque(BorderPicture(ivory, square_only), linear, true);
}

void BoardTextures::SetPlatform(const PlatformPictures& pictures, bool linear) {
  platform_top_.Upload2DOpaque(pictures.top, linear);
  logo_.Upload2D(pictures.logo, linear, true);
}

void BoardTextures::SetSmallTiles(const std::array<ui::Picture, kSmallTilePieces>& pieces, int size,
                                  bool linear) {
  small_tiles_.UploadArray(pieces, size, linear);
}

GLuint BoardTextures::border(BorderKind kind) const {
  // An empty Marble or Ivory texture tests false here, so the lookup falls through to the Default
  // border rather than binding texture 0.
  if (kind == BorderKind::kMarble && marble_) return marble_.id();
  if (kind == BorderKind::kIvory && ivory_) return ivory_.id();
  return default_border_.id();
}

}  // namespace mizuto::render
