// Status fade and no-moves pulse, one step per clock tick.
#include "app/status_line.h"

#include <algorithm>

namespace mizuto::app {

void StatusLine::Show(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  length_ = static_cast<int>(text.size());
  position_ = std::max(length_, 1);
}

void StatusLine::Tick(bool cool, bool no_moves, bool game_has_no_moves_state) {
  if (no_moves) {
    if (!game_has_no_moves_state) {
      displayed_.clear();
      return;
    }
    const int next = position_ + step_;
    if (next < 1 || next >= length_) {
      step_ = -step_;
    } else {
      position_ = next;
    }
    displayed_ = text_;
    return;
  }
  if (position_ > 1) {
    position_ = cool ? position_ - 1 : 1;
    displayed_ = text_;
  } else {
    // A single space lets the same message be shown again later; the display keeps it.
    text_.assign(1, ' ');
  }
}

double StatusLine::Brightness() const {
  if (length_ <= 0) return 1.0;
  return std::clamp(static_cast<double>(length_ - position_) / length_, 0.0, 1.0);
}

}  // namespace mizuto::app
