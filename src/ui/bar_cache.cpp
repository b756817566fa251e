// Signature comparison and revision counting for the bar pictures.
#include "ui/bar_cache.h"

#include <cstdio>

namespace mizuto::ui {

// Any change of width, height or scale_ since the picture was made counts as a resize. A resize
// repaints even when the signature matches, so a call to set_scale alone forces the next paint.
bool BarCache::NeedsPaint(const std::string& signature, int width, int height) {
  const bool resized =
      picture_.width() != width || picture_.height() != height || picture_.scale() != scale_;
  if (valid_ && !resized && signature == signature_) return false;
  // Only a resize replaces the picture; otherwise the old pixels stay and the caller paints over
  // them.
  if (resized) picture_ = Picture(width, height, scale_);
  signature_ = signature;
  valid_ = true;
  ++revision_;
  return true;
}

std::string PictureKey(const Picture* picture) {
  if (picture == nullptr || picture->empty()) return "-";
  char key[64];
  std::snprintf(key, sizeof key, "%p:%dx%d", static_cast<const void*>(picture->data()),
                picture->width(), picture->height());
  return key;
}

}  // namespace mizuto::ui
