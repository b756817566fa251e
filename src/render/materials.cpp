// The sixteen-entry palette, the hint pulse and the fixed lighting sum.
#include "render/materials.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace mizuto::render {

namespace {

// Entries 0..7 serve indices 1..8, and indices 9..16 wrap through (index - 1) % 8 to the same
// colours, so a fade entry keeps its base colour. For example, index 12 gives (12 - 1) % 8 = 3,
// which is {0.7, 0.6, 0.4}.
constexpr glm::vec3 kLayerColours[8] = {{0.7f, 0.7f, 0.7f}, {0.6f, 0.7f, 0.7f}, {0.7f, 0.6f, 0.6f},
                                        {0.7f, 0.6f, 0.4f}, {0.6f, 0.7f, 0.6f}, {0.4f, 0.4f, 0.4f},
                                        {0.5f, 1.0f, 0.5f}, {0.2f, 0.2f, 0.2f}};

}  // namespace

Material PaletteMaterial(int index, float alpha, double time_ms) {
  if (index == kHintMaterial) {
    // The grey swings between 0.25 and 0.75 with a period of 400π ms, about 1.26 s. At t = 0 it is
    // 0.5.
    const float v = static_cast<float>(0.5 + 0.25 * std::sin(time_ms / 200.0));
    return {{v, v, v}, alpha};
  }
  if (index >= 1 && index <= 16) return {kLayerColours[(index - 1) % 8], alpha};
  // Index 0 (shadow) and every index outside 1..16 other than 18 come out black, keeping the alpha
  // they were given.
  return {{0.0f, 0.0f, 0.0f}, alpha};
}

glm::vec3 LitColour(const Material& material, float lambert) {
  const float diffuse = 0.45f * std::clamp(lambert, 0.0f, 1.0f);
  // Lambert is clamped first, so a face turned away gets ambient only. For example, ambient 0.7
  // with lambert 1 gives 0.56 + 0.45 = 1.01, which is capped to 1.
  return glm::min(material.ambient * 0.8f + glm::vec3(diffuse), glm::vec3(1.0f));
}

}  // namespace mizuto::render
