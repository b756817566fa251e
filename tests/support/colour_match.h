// Pixel probes of the render tests: a colour within a tolerance per channel, and the pixel a
// scene point projects to.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "render/board_scene.h"
#include "render/picking.h"
#include "ui/picture.h"

namespace mizuto::testing {

inline ::testing::AssertionResult ColourNear(ui::Colour actual, ui::Colour expected, int tolerance) {
  for (int shift : {16, 8, 0}) {
    const int a = static_cast<int>((actual >> shift) & 0xFF);
    const int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof(text), "%06X, expected %06X", actual & 0xFFFFFF,
                    expected & 0xFFFFFF);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

// The frame's pixel under a scene point; 0 when the point is off the screen.
inline ui::Colour PixelAtPoint(const ui::Picture& frame, const render::BoardScene& scene,
                               glm::vec3 point) {
  const auto screen =
      render::ProjectToScreen(scene.transforms().WorldViewProjection(), point, scene.area());
  return screen ? frame.GetPixel(static_cast<int>(screen->x), static_cast<int>(screen->y)) : 0;
}

}  // namespace mizuto::testing
