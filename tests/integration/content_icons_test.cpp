// The desktop icon: every size the desktop asks for is a PNG of that size, on transparency,
// with the red character of the top tile.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "generator/icon_step.h"
#include "integration/content_generated.h"

namespace mizuto::testing {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct Pixel {
  int r, g, b, a;
};

Pixel PixelAt(cairo_surface_t* surface, int x, int y) {
  const auto* row =
      cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  const std::uint32_t word = reinterpret_cast<const std::uint32_t*>(row)[x];
  const int a = static_cast<int>(word >> 24);
  // Undo the premultiplication so colours compare as drawn.
  const auto channel = [a](std::uint32_t v) { return a == 0 ? 0 : static_cast<int>(v * 255 / a); };
  return {channel((word >> 16) & 0xFF), channel((word >> 8) & 0xFF), channel(word & 0xFF), a};
}

class GeneratedIcons : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder("icons");
    ASSERT_EQ(RunGenerator(folder_->path(), "icons"), 0);
  }
  static void TearDownTestSuite() { delete folder_; }
  static ScratchFolder* folder_;
};

ScratchFolder* GeneratedIcons::folder_ = nullptr;

TEST_P(GeneratedIcons, IsAPngOfItsSizeWithTheCharacterOnTiles) {
  const int size = GetParam();
  const std::filesystem::path path = folder_->path() / generator::IconPath(size);
  Surface png(cairo_image_surface_create_from_png(path.c_str()));
  ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS) << path;
  EXPECT_EQ(cairo_image_surface_get_width(png.get()), size);
  EXPECT_EQ(cairo_image_surface_get_height(png.get()), size);
  ASSERT_EQ(cairo_image_surface_get_format(png.get()), CAIRO_FORMAT_ARGB32);

  int opaque = 0, red = 0, transparent_corners = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const Pixel p = PixelAt(png.get(), x, y);
      if (p.a == 255) ++opaque;
      if (p.a == 255 && p.r > 150 && p.g < 90 && p.b < 90) ++red;
    }
  }
  for (const int x : {0, size - 1})
    for (const int y : {0, size - 1}) transparent_corners += PixelAt(png.get(), x, y).a == 0;
  // The tiles fill most of the square, the rest shows the desktop behind them.
  EXPECT_GT(opaque, size * size / 3);
  EXPECT_LT(opaque, size * size * 9 / 10);
  EXPECT_EQ(transparent_corners, 4);
  // The character is drawn in full strokes, not lost to blur at the small sizes.
  EXPECT_GT(red, size * size / 40) << "size " << size;
}

INSTANTIATE_TEST_SUITE_P(EverySize, GeneratedIcons, ::testing::ValuesIn(generator::kIconSizes));

}  // namespace
}  // namespace mizuto::testing
