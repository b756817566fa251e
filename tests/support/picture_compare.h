// Comparisons of screenshots: how much of an area differs, and how many colours a picture has.
#pragma once

#include <algorithm>
#include <cstring>
#include <set>

#include "ui/picture.h"

namespace mizuto::testing {

// Share of the pixels of area, sampled every `step` pixels, that differ between two pictures.
inline double ChangedShare(const ui::Picture& a, const ui::Picture& b, const ui::Rect& area,
                           int step = 2) {
  int differing = 0;
  int total = 0;
  for (int y = area.y; y < area.y + area.height; y += step) {
    for (int x = area.x; x < area.x + area.width; x += step) {
      ++total;
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) ++differing;
    }
  }
  return total ? static_cast<double>(differing) / total : 0.0;
}

// Whether two pictures of one size hold the same pixels in area (clipped to them).
inline bool SameArea(const ui::Picture& a, const ui::Picture& b, const ui::Rect& area) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  const ui::Rect clipped = ui::Intersect(area, a.Bounds());
  const auto bytes = static_cast<size_t>(clipped.width) * 4;
  for (int y = clipped.y; y < clipped.y + clipped.height; ++y) {
    const size_t offset = static_cast<size_t>(clipped.x) * 4;
    if (std::memcmp(a.data() + y * a.stride() + offset, b.data() + y * b.stride() + offset,
                    bytes) != 0) {
      return false;
    }
  }
  return true;
}

// Pixels of area whose colours differ by more than `tolerance` in some channel (a texel's
// filtering may move by a level when what it lies on moves by a hair).
inline int PixelsBeyond(const ui::Picture& a, const ui::Picture& b, const ui::Rect& area,
                        int tolerance) {
  int count = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const ui::Colour p = a.GetPixel(x, y);
      const ui::Colour q = b.GetPixel(x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        const int d = static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF);
        if (d > tolerance || d < -tolerance) {
          ++count;
          break;
        }
      }
    }
  }
  return count;
}

// Colours met on every second pixel of every second row: a blank window has one or two.
inline int DistinctColours(const ui::Picture& picture) {
  std::set<ui::Colour> colours;
  for (int y = 0; y < picture.height(); y += 2) {
    for (int x = 0; x < picture.width(); x += 2) colours.insert(picture.GetPixel(x, y));
  }
  return static_cast<int>(colours.size());
}

}  // namespace mizuto::testing
