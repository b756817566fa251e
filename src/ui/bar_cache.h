// A bar's picture with the description of what it shows, repainted only when that changes.
#pragma once

#include <cstdint>
#include <string>

#include "ui/picture.h"

namespace mizuto::ui {

class BarCache {
 public:
  // True when signature differs from the one painted last (or after Invalidate): the caller
  // repaints and the revision moves on. The picture is resized to width x height first.
  bool NeedsPaint(const std::string& signature, int width, int height);
  // Pixels to the unit of the picture (1 to kMaxPictureScale): a new scale paints it again,
  // sharp at that size.
  void set_scale(double scale) { scale_ = scale; }
  double scale() const { return scale_; }
  void Invalidate() {
    signature_.clear();
    valid_ = false;
  }

  Picture& picture() { return picture_; }
  const Picture& picture() const { return picture_; }
  // Changes whenever the picture was repainted; a texture made from it is stale when it
  // remembers another revision.
  std::uint64_t revision() const { return revision_; }

 private:
  std::string signature_;
  bool valid_ = false;
  Picture picture_;
  double scale_ = 1;
  std::uint64_t revision_ = 0;
};

// Identity of a picture for signatures: a replaced skin paints the bars again.
std::string PictureKey(const Picture* picture);

}  // namespace mizuto::ui
