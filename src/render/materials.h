// The material palette of the board: per-layer colours, marks, fades, and the lit colour rule.
#pragma once

#include <glm/vec3.hpp>

namespace mizuto::render {

// Material indices the board uses.
inline constexpr int kShadowMaterial = 0;    // black; its alpha is set before each use
inline constexpr int kDarkenedMaterial = 6;  // own selection, impossible moves (plus the base)
inline constexpr int kOpponentMaterial = 7;  // the opponent's selection (plus the base)
inline constexpr int kFadeBase = 8;          // 9..16 repeat 1..8 and carry the fade alpha
inline constexpr int kHintMaterial = 18;

struct Material {
  glm::vec3 ambient{0.0f};
  float alpha = 1.0f;
};

// The palette entry by index; 18 is the hint pulse, grey 0.5 + 0.25 sin(t / 200) at t ms.
Material PaletteMaterial(int index, float alpha = 1.0f, double time_ms = 0.0);

// Lit colour of a surface turned by lambert (0..1) toward the light: the 0.8 grey ambient light
// times the material's ambient plus its 0.45 diffuse, each channel capped at 1.
glm::vec3 LitColour(const Material& material, float lambert);

}  // namespace mizuto::render
