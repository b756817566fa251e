// Pixel probes of the render tests: a colour within a tolerance per channel.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace mizuto::testing
