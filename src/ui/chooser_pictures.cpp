// Picture previews of the chooser's other pages.
#include "ui/chooser_pictures.h"

#include <algorithm>

namespace mizuto::ui {

namespace {

// Draws `tiles` square tiles of the set from `first` on, each as wide as a quarter of the
// preview; tiles the picture does not have are left out.
void DrawTiles(Picture& target, const Picture& set, int first, int tiles, int y) {
  const int side = set.height();
  const int from = first * side;
  const int available = std::min(tiles * side, set.width() - from);
  if (side <= 0 || available <= 0) return;
  const int strip_height = target.height() / 4;
  const Rect dst{0, y, target.width() * available / (4 * side), strip_height};
  target.StretchCopy(set, {from, 0, available, side}, dst);
}

}  // namespace

Picture StretchedPreview(const Picture& picture, int width, int height) {
  Picture preview(width, height);
  preview.Clear(kBlack);
  if (!picture.empty()) preview.StretchCopy(picture, picture.Bounds(), preview.Bounds());
  return preview;
}

Picture SmallSetPreview(const Picture& small_set, const Picture& backdrop, int width, int height) {
  Picture preview = StretchedPreview(backdrop, width, height);
  if (small_set.empty() || preview.empty()) return preview;
  DrawTiles(preview, small_set, 0, 4, kSmallSetStripTop);
  const int next = small_set.height() == kOldSmallSetHeight ? 3 : 4;
  DrawTiles(preview, small_set, 4, next, kSmallSetStripTop + height / 4);
  return preview;
}

}  // namespace mizuto::ui
