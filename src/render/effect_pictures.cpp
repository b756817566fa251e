/*
 * Builds the per-pixel data of the special effects from pictures stretched to 128 x 128: a
 * brightened cube-map face, a signed du/dv offset map from differences between neighbouring
 * pixels, and the emboss shift read from the world matrix. The two picture functions share the
 * stretch and 24-bit value helpers. An empty source is not copied, leaving the new picture as
 * constructed.
 */
#include "render/effect_pictures.h"

#include <algorithm>

namespace mizuto::render {

namespace {

ui::Picture Stretched(const ui::Picture& source) {
  ui::Picture out(kEffectSide, kEffectSide);
  if (!source.empty()) out.StretchCopy(source, source.Bounds(), out.Bounds());
  return out;
}

// Masks off the top byte, so the three colour bytes compare as one 24-bit number.
std::int32_t Value(const ui::Picture& p, int x, int y) {
  return static_cast<std::int32_t>(p.GetPixel(x, y) & 0xFFFFFFu);
}

}  // namespace

ui::Picture CubeMapFace(const ui::Picture& background) {
  ui::Picture face = Stretched(background);
  for (int y = 0; y < kEffectSide; ++y) {
    for (int x = 0; x < kEffectSide; ++x) {
      const ui::Colour c = face.GetPixel(x, y);
      const auto raise = [c](int shift) {
        // Each channel gains 192 and is capped at 255, which keeps the face light: 100 becomes
        // 255, and 40 becomes 232.
        return std::min(255, static_cast<int>((c >> shift) & 0xFF) + 192);
      };
      face.SetPixel(x, y, ui::Rgb(raise(16), raise(8), raise(0)));
    }
  }
  return face;
}

std::vector<std::int8_t> EmbmOffsets(const ui::Picture& bump) {
  const ui::Picture p = Stretched(bump);
  std::vector<std::int8_t> out(static_cast<size_t>(kEffectSide * kEffectSide * 2));
  const int last = kEffectSide - 1;
  for (int y = 0; y < kEffectSide; ++y) {
    for (int x = 0; x < kEffectSide; ++x) {
      // Neighbours are clamped to the border, so at x = 0 left is the same pixel as here.
      const std::int32_t left = Value(p, std::max(x - 1, 0), y);
      const std::int32_t here = Value(p, x, y);
      const std::int32_t right = Value(p, std::min(x + 1, last), y);
      std::int32_t du = left - right;
      // At a local minimum the steeper of the two sides counts alone.
      if (here < left && here < right)
        du = (left - here < here - right) ? here - right : left - here;
      const std::int32_t dv = Value(p, x, std::max(y - 1, 0)) - Value(p, x, std::min(y + 1, last));
      const size_t i = static_cast<size_t>((y * kEffectSide + x) * 2);
      // Only the low byte is kept: a difference of 300 becomes 44, and -1 stays -1 as a signed
      // byte.
      out[i] = static_cast<std::int8_t>(static_cast<std::uint8_t>(du & 0xFF));
      out[i + 1] = static_cast<std::int8_t>(static_cast<std::uint8_t>(dv & 0xFF));
    }
  }
  return out;
}

glm::vec2 EmbossShift(const glm::mat4& world) {
  // The inverse of a turn is its transpose: the light in object space is the first row.
  const glm::vec3 light(world[0][0], world[1][0], world[2][0]);
  // Each component is divided by 8 and clamped to its own uneven range, and x is negated; with an
  // identity world the light is (1, 0, 0), which gives x = -0.04 (0.125 capped at 0.04) and y = 0.
  return {-std::clamp(light.x / 8.0f, -0.03f, 0.04f), std::clamp(light.y / 8.0f, -0.03f, 0.02f)};
}

}  // namespace mizuto::render
