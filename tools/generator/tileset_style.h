// The looks of our tile sets: face colours and the inks the symbols are drawn in.
#pragma once

#include <string>
#include <vector>

#include "generator/paint.h"

namespace mizuto::generator {

struct TileStyle {
  std::string name;            // file name without extension
  Rgba face_top, face_bottom;  // the face's gradient
  Rgba frame;                  // the fine frame line inset on the face
  Rgba red, green, blue, ink;  // ink for symbols; ink is the "black" of the set
  Rgba gold;                   // accents
  Rgba pink, purple, brown;    // flowers and seasons
  bool glow = false;           // symbols get a soft halo (for dark faces)
};

// Classic (ivory), Jade and Night.
const std::vector<TileStyle>& TileStyles();

}  // namespace mizuto::generator
