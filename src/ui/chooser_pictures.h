// The chooser's previews of backgrounds, tile sets and small tile sets.
#pragma once

#include "ui/picture.h"

namespace mizuto::ui {

// Where the strips of a small tile set start, below the preview's top edge.
inline constexpr int kSmallSetStripTop = 25;
// An old small set's height: its second strip holds three tiles, not four.
inline constexpr int kOldSmallSetHeight = 38;

// The picture scaled over the whole preview (black when there is none).
Picture StretchedPreview(const Picture& picture, int width, int height);

// The backdrop stretched over the preview, then the set's first four square tiles scaled into
// a strip as wide as the preview and a quarter of its height, and below it the next ones:
// three (in three quarters of the width) for an old set, else four.
Picture SmallSetPreview(const Picture& small_set, const Picture& backdrop, int width, int height);

}  // namespace mizuto::ui
