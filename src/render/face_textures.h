// Face and border pictures cut from a tile-set picture, ready to be uploaded as textures.
#pragma once

#include <array>

#include "core/tiles.h"
#include "ui/picture.h"

namespace mizuto::render {

struct FaceTextureOptions {
  bool high_resolution = false;  // 128-pixel faces (also with the environment and EMBM effects)
  bool romanized = false;        // "Show Romanized Tilesets"
  bool large_numerals = false;   // "Large Numerals and Letters"
  bool square_only = false;      // devices that take square textures only
  bool operator==(const FaceTextureOptions&) const = default;
};

struct FacePictures {
  int size = 64;
  // Index 1..43 by face; index 0 unused.
  std::array<ui::Picture, core::kBlankFace + 1> faces;
  // The Default border: the blank face, 64 x 32 (32 x 32 on square-only devices).
  ui::Picture border;
};

// Cuts every face cell, stretched to the texture size, with the romanized label when asked.
// Pure black becomes transparent, as the tile sets are drawn on black.
FacePictures CutFacePictures(const ui::Picture& tile_set, const FaceTextureOptions& options);

// Alpha 0 for pure black pixels, opaque for every other.
void BlackToTransparent(ui::Picture& picture);

}  // namespace mizuto::render
