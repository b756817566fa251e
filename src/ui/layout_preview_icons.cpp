// The default preview icons and their small versions.
#include "ui/layout_preview_icons.h"

namespace mizuto::ui {

namespace {

Picture Icon(bool lower_side) {
  Picture icon(kPreviewIconWidth, kPreviewIconHeight);
  icon.Clear(kBlack);
  // The tile's thickness shows on its left and, unless a neighbour hides it, below.
  icon.FillRect({0, 2, 2, kPreviewIconHeight - 2}, kPreviewIconSide);
  if (lower_side)
    icon.FillRect({0, kPreviewIconHeight - 2, kPreviewIconWidth - 2, 2}, kPreviewIconSide);
  const Rect face{2, 0, kPreviewIconWidth - 2, kPreviewIconHeight - 2};
  icon.FillRect(face, kPreviewIconFace);
  icon.FrameRect(face, kPreviewIconEdge);
  return icon;
}

Picture Scaled(const Picture& icon) {
  if (icon.empty()) return {};
  Picture small(kSmallPreviewIconWidth, kSmallPreviewIconHeight);
  small.StretchCopy(icon, icon.Bounds(), small.Bounds(), /*smooth=*/false);
  return small;
}

}  // namespace

PreviewIcons DefaultPreviewIcons() {
  return {Icon(true), Icon(false)};
}

PreviewIcons SmallPreviewIcons(const PreviewIcons& icons) {
  return {Scaled(icons.tile), Scaled(icons.tile_with_neighbour)};
}

}  // namespace mizuto::ui
