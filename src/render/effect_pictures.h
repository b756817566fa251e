// The pictures the special tile effects are made of, computed from the environment, bump and
// background pictures.
#pragma once

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "ui/picture.h"

namespace mizuto::render {

inline constexpr int kEffectSide = 128;

// One face of the cube map: the background stretched to 128 x 128, every channel raised by 192.
ui::Picture CubeMapFace(const ui::Picture& background);

// The offset map of "Bump Mapping (EMBM)": for each of the 128 x 128 pixels of the bump picture
// (stretched), du along the row and dv down the column from the pixels' 24-bit values, each cut
// to a signed byte; du then dv, row by row.
std::vector<std::int8_t> EmbmOffsets(const ui::Picture& bump);

// "Bump Mapping (Emboss)": how far the second look-up moves toward the light, the light (1, 0, 0)
// brought into the tiles' own space.
glm::vec2 EmbossShift(const glm::mat4& world);

}  // namespace mizuto::render
