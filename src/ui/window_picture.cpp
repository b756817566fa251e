// Window backgrounds and shadow bands.
#include "ui/window_picture.h"

#include "ui/bar_look.h"

namespace mizuto::ui {

void MakeWindowBackground(Picture& background, const Picture* skin) {
  const Rect all = background.Bounds();
  background.Clear(kBlack);
  // The inside rectangle leaves the outermost pixel ring black.
  const Rect inside{1, 1, all.width - 2, all.height - 2};
  FillBar(background, inside, skin, 0, 0);
  background.Frame3D(inside, kFrameLight, kFrameDark);
  // A second, greyer frame lies two pixels in.
  background.Frame3D({2, 2, all.width - 4, all.height - 4}, Rgb(140, 140, 160), Rgb(60, 60, 70));
}

std::vector<Rect> WindowShadowBands(int width, int height) {
  // For a 300 x 200 window the bands are {300, 10, 10, 200} and {10, 200, 290, 10}; they meet at
  // the corner without overlapping.
  return {
      {width, kWindowShadow, kWindowShadow, height},
      {kWindowShadow, height, width - kWindowShadow, kWindowShadow},
  };
}

}  // namespace mizuto::ui
