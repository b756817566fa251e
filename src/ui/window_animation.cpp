// The two easing curves of the opening animation.
#include "ui/window_animation.h"

#include <algorithm>
#include <cmath>

namespace mizuto::ui {

void OpeningAnimation::Start(bool first_curve) {
  first_curve_ = first_curve;
  progress_ = 0;
}

void OpeningAnimation::Advance(double frame_factor, bool animate) {
  if (!animate) {
    progress_ = kFull;
    return;
  }
  // Negative frame times count as zero, and progress stops at kFull; at a frame factor of 1 that
  // takes 34 frames.
  progress_ = std::min(kFull, progress_ + kStep * std::max(0.0, frame_factor));
}

double OpeningAnimation::Offset() const {
  const double quarter = M_PI / 2;
  // Both curves run from 20 pixels to 0. The first moves fastest at the start and slows into
  // place; the second starts slowly and arrives fastest.
  if (first_curve_) return kTravel - kTravel * std::sin(progress_ / kFull * quarter);
  return kTravel * std::sin((kFull - progress_) / kFull * quarter);
}

}  // namespace mizuto::ui
