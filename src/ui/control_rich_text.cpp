// Text view: paragraph heights, pixel scrolling by keys and wheel, clipped painting.
#include "ui/control_rich_text.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/control_paint.h"
#include "ui/scroll_keys.h"

namespace mizuto::ui {

namespace {

constexpr int kMargin = 6;
constexpr int kLineStep = 16;
// A delta of 120 scrolls 3 * 16 = 48 pixels. A positive delta lowers scroll_, which moves the view
// toward the top.
constexpr int kWheelStep = 3 * kLineStep;

}  // namespace

TRichView::TRichView(std::string name, Rect bounds, std::vector<std::string> lines)
    : Control(std::move(name), bounds), lines_(std::move(lines)) {
  Publish("Lines", &lines_);
}

// Measure runs before scroll_ is reset, so the heights and the clamp both use the new lines. The
// view then always starts at the top.
void TRichView::SetLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Measure();
  scroll_ = 0;
  Invalidate();
}

// Never below 1, even when the control is shorter than its two margins.
int TRichView::PageHeight() const {
  return std::max(1, bounds().height - 2 * kMargin);
}

// An empty line is measured as one space, so a blank paragraph still takes a line's height.
// scroll_ is clamped again because the content may have become shorter than the old offset.
void TRichView::Measure() {
  heights_.clear();
  content_height_ = 0;
  const int width = bounds().width - 2 * kMargin;
  for (const std::string& line : lines_) {
    const int height = MeasureWrappedText(line.empty() ? " " : line, style_, width);
    heights_.push_back(height);
    content_height_ += height;
  }
  scroll_ = std::clamp(scroll_, 0, MaxScroll());
}

void TRichView::Prepare(const FormLook& look) {
  style_ = look.font;
  Measure();
}

void TRichView::SetScroll(int pixels) {
  scroll_ = std::clamp(pixels, 0, MaxScroll());
  Invalidate();
}

void TRichView::MouseUp(const ControlPointer& /*pointer*/, bool pressed) {
  if (pressed && on_mouse_up) on_mouse_up();
}

bool TRichView::Wheel(int delta) {
  // Always reports the wheel as handled, even when the clamp leaves the offset where it was.
  SetScroll(scroll_ - delta * kWheelStep / 120);
  return true;
}

// Returns true only when ScrollForKey gives a target offset; every other key returns false.
bool TRichView::KeyDown(const platform::KeyEvent& key, ControlServices& /*services*/) {
  const std::optional<int> to =
      ScrollForKey(key.key, scroll_, kLineStep, PageHeight(), MaxScroll());
  if (to) SetScroll(*to);
  return to.has_value();
}

void TRichView::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  PaintWell(context, r);
  const Rect inside{r.x + kMargin, r.y + kMargin, r.width - 2 * kMargin, r.height - 2 * kMargin};
  // Text is drawn into a picture the size of the inside area, first filled with the target's own
  // pixels. Copying it back cuts off lines that are scrolled partly out, so they stop at the
  // margins.
  Picture clip(inside.width, inside.height, context.target.scale());
  clip.Copy(context.target, inside, 0, 0);
  int y = -scroll_;
  // Lines above the top (y + height <= 0) are skipped, and the loop stops once y reaches the
  // bottom. A line with no measured height counts as zero. This happens when heights_ is shorter
  // than lines_, for example after construction and before Prepare.
  for (std::size_t i = 0; i < lines_.size() && y < inside.height; ++i) {
    const int height = i < heights_.size() ? heights_[i] : 0;
    if (y + height > 0) {
      DrawWrappedText(clip, {0, y, inside.width, height}, lines_[i], style_, context.look.text);
    }
    y += height;
  }
  context.target.Copy(clip, clip.Bounds(), inside.x, inside.y);
}

}  // namespace mizuto::ui
