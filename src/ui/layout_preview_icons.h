// The tile icons of the layout previews: the plain pair drawn when the archive has none, and
// the pair brought to the size of the grid's small previews.
#pragma once

#include "ui/layout_preview.h"

namespace mizuto::ui {

inline constexpr int kPreviewIconWidth = 13;
inline constexpr int kPreviewIconHeight = 15;
inline constexpr int kSmallPreviewIconWidth = 10;
inline constexpr int kSmallPreviewIconHeight = 12;

inline constexpr Colour kPreviewIconFace = Rgb(244, 236, 208);
inline constexpr Colour kPreviewIconEdge = Rgb(150, 128, 88);
inline constexpr Colour kPreviewIconSide = Rgb(196, 176, 128);

// Ivory faces with a darker edge, 13 x 15; the second has no lower side.
PreviewIcons DefaultPreviewIcons();

// Both icons scaled to 10 x 12 without smoothing, so that black stays the transparent key.
PreviewIcons SmallPreviewIcons(const PreviewIcons& icons);

}  // namespace mizuto::ui
