// Skin fill with a plain fallback, and the raised and pressed frames of bar buttons.
#include "ui/bar_look.h"

#include "ui/skin_fill.h"

namespace mizuto::ui {

void FillBar(Picture& target, const Rect& area, const Picture* skin, int window_x, int window_y) {
  if (skin != nullptr && !skin->empty()) {
    SkinFill(target, area, *skin, window_x, window_y);
  } else {
    target.FillRect(area, kBarFallback);
  }
}

void ButtonFrame(Picture& target, const Rect& rect, bool pressed) {
  if (pressed) {
    target.Frame3D(rect, kFrameDark, kFrameLight);
  } else {
    target.Frame3D(rect, kFrameLight, kFrameDark);
  }
}

}  // namespace mizuto::ui
