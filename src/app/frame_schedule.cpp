// The frame-due bookkeeping of the main form.
#include "app/frame_schedule.h"

#include <utility>

namespace mizuto::app {

FrameExtent FrameSchedule::Needed(const ShownState& now, Motion motion) const {
  // A pending request, or anything moving beyond a game's own pieces, forces a whole frame
  // whatever the shown state says.
  if (requested_ || motion == Motion::kOther) return FrameExtent::kWhole;
  if (motion == Motion::kGamePieces) {
    // Moving pieces allow a partial frame only when nothing else changed since the last drawn
    // frame.
    return now == shown_ ? FrameExtent::kGamePieces : FrameExtent::kWhole;
  }
  if (now == shown_) return FrameExtent::kNone;
  // The status bar on screen is copied into the new state, so a match of the rest proves the bar
  // is the only difference.
  ShownState rest = now;
  rest.status_bar = shown_.status_bar;
  return rest == shown_ ? FrameExtent::kStatusBar : FrameExtent::kWhole;
}

float FrameSchedule::BeginFrame(ShownState shown, std::uint64_t counter,
                                std::uint64_t counter_frequency) {
  // This is cleared before drawing, so requests made while the frame is drawn survive for the next
  // turn.
  requested_ = false;
  shown_ = std::move(shown);
  return meter_.Measure(counter, counter_frequency);
}

void FrameSchedule::EndFrame(bool moving) {
  if (!moving) meter_.Restart();
}

}  // namespace mizuto::app
