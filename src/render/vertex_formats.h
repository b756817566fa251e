// The vertex layouts of the board geometry, packed as the GPU buffers take them.
#pragma once

#include <cstdint>

namespace mizuto::render {

// Position, normal, two texture pairs (the second for the environment and bump effects).
struct LitVertex2 {
  float x, y, z;
  float nx, ny, nz;
  float u, v;
  float u2, v2;
};
static_assert(sizeof(LitVertex2) == 40);

// Position, normal, one texture pair.
struct LitVertex {
  float x, y, z;
  float nx, ny, nz;
  float u, v;
};
static_assert(sizeof(LitVertex) == 32);

// Position, colour 0xAARRGGBB, one texture pair.
struct ColourVertex {
  float x, y, z;
  std::uint32_t colour;
  float u, v;
};
static_assert(sizeof(ColourVertex) == 24);

}  // namespace mizuto::render
