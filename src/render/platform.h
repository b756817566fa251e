// The slab under the board ("Show Platform"): just behind layer 1, wider than any layout.
#pragma once

#include <array>

#include "render/vertex_formats.h"

namespace mizuto::render {

inline constexpr float kPlatformLeft = -9.0f, kPlatformRight = 9.0f;
inline constexpr float kPlatformBottom = -8.0f, kPlatformTop = 8.0f;
inline constexpr float kPlatformFront = 0.37f, kPlatformBack = 1.15f;
// Logo repeats along the slab's long edges.
inline constexpr float kLogoRepeats = 5.0f;

inline constexpr int kPlatformVertices = 36;
inline constexpr int kPlatformFrontVertices = 6;  // first: the front, with the platform texture

// Front (texture 0..1 once), then back and the four sides, which wear the logo. Normals point
// into the slab, as the tiles' do.
std::array<LitVertex, kPlatformVertices> PlatformVertices();

}  // namespace mizuto::render
