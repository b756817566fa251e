// The rounded models' level of detail: fine models come down to what the tile's size can show.
#include "render/model_detail.h"

#include <gtest/gtest.h>

#include "render/camera.h"
#include "render/tile_model.h"

namespace mizuto::render {
namespace {

TEST(ModelDetailTest, FineModelsComeDownToWhatTheTileSizeCanShow) {
  struct Case {
    int chosen;
    float tile_pixels;
    int drawn;
  } cases[] = {
      {60, 50.0f, 15},   // a whole board at 1024 x 768
      {30, 50.0f, 15},
      {60, 100.0f, 30},  // zoomed in
      {60, 200.0f, 60},
      {30, 400.0f, 30},  // never finer than chosen
      {10, 50.0f, 10},   // the coarse shapes are their own
      {5, 400.0f, 5},
      {1, 50.0f, 1},     // simple cubes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DetailedResolution(c.chosen, c.tile_pixels), c.drawn) << c.chosen << " at "
                                                                     << c.tile_pixels;
  }
}

TEST(ModelDetailTest, ATileOfTheWholeBoardIsAboutFiftyPixelsWide) {
  CameraState camera;
  const SceneTransforms t = CurrentSceneTransforms(camera, /*go_3d=*/true);
  const float pixels = TilePixels(t.WorldViewProjection(), {0, 0, 930, 690});
  EXPECT_GT(pixels, 30.0f);
  EXPECT_LT(pixels, 80.0f);
}

}  // namespace
}  // namespace mizuto::render
