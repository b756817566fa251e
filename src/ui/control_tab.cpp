// Tab control: tab geometry from the caption widths, choice by press, painting.
#include "ui/control_tab.h"

#include <algorithm>

#include "ui/control_paint.h"

namespace mizuto::ui {

namespace {

constexpr int kMargin = 8;
constexpr int kNarrowMargin = 4;
constexpr double kSmallestPoints = 6.0;

}  // namespace

TTabControl::TTabControl(std::string name, Rect bounds, std::vector<std::string> tabs)
    : Control(std::move(name), bounds), tabs_(std::move(tabs)) {
  Publish("Tabs", &tabs_);
  Publish("TabIndex", &tab_index_);
}

// Rebuilds widths_ from scratch on each call, so after Prepare it holds the widths for the last
// margin and font size tried.
int TTabControl::MeasureTabs(int margin) {
  widths_.clear();
  int total = 0;
  for (const std::string& tab : tabs_) {
    widths_.push_back(MeasureText(tab, style_).width + 2 * margin);
    total += widths_.back();
  }
  return total;
}

// The tab height is the bold font's text height plus 8. The margin shrinks one pixel at a time
// from 8 down to 4. After that the font shrinks in half-point steps with the 4-pixel margin while
// it is above 6 points. The first size that fits returns. If none fits, widths_ keeps the widths
// measured at the last, smallest size.
void TTabControl::Prepare(const FormLook& look) {
  style_ = look.font;
  style_.bold = true;
  tab_height_ = MeasureText("Ag", style_).height + 8;
  // The row starts 2 pixels in and keeps as much from the right edge.
  const int room = bounds().width - 4;
  for (int margin = kMargin; margin >= kNarrowMargin; --margin) {
    if (MeasureTabs(margin) <= room) return;
  }
  while (style_.points > kSmallestPoints) {
    style_.points -= 0.5;
    if (MeasureTabs(kNarrowMargin) <= room) return;
  }
}

// The tabs start 2 pixels from the control's left edge and sit flush with its top. A tab with no
// measured width, as before Prepare, is taken as 80 pixels wide.
std::vector<Rect> TTabControl::TabRects() const {
  std::vector<Rect> rects;
  int x = bounds().x + 2;
  for (std::size_t i = 0; i < tabs_.size(); ++i) {
    const int width = i < widths_.size() ? widths_[i] : 80;
    rects.push_back({x, bounds().y, width, tab_height_});
    x += width;
  }
  return rects;
}

// Rectangles are half-open, so a point on the edge two tabs share belongs to the right-hand tab.
int TTabControl::TabAt(int x, int y) const {
  const std::vector<Rect> rects = TabRects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& t = rects[i];
    if (x >= t.x && y >= t.y && x < t.x + t.width && y < t.y + t.height) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// With no tabs nothing changes. Otherwise the index is clamped, so 7 with three tabs becomes 2.
// The control repaints even when the index is unchanged, but on_change runs only on a real change.
void TTabControl::SetTabIndex(int index) {
  if (tabs_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(tabs_.size()) - 1);
  const bool changed = index != tab_index_;
  tab_index_ = index;
  Invalidate();
  if (changed && on_change) on_change();
}

void TTabControl::MouseDown(const ControlPointer& pointer) {
  if (!enabled()) return;
  const int tab = TabAt(pointer.x, pointer.y);
  if (tab >= 0) SetTabIndex(tab);
}

// A double click selects a tab just as a single press does.
void TTabControl::DoubleClick(const ControlPointer& pointer) {
  MouseDown(pointer);
}

void TTabControl::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  // The page starts one pixel above the bottom of the tab row, so it overlaps the tabs by a pixel.
  const Rect page{r.x, r.y + tab_height_ - 1, r.width, r.height - tab_height_ + 1};
  context.target.Darken({page.x + 1, page.y + 1, page.width - 2, page.height - 2}, 20);
  context.target.Frame3D(page, kWellLight, kWellDark);
  const TextStyle& style = style_;
  const std::vector<Rect> rects = TabRects();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const bool current = static_cast<int>(i) == tab_index_;
    Rect t = context.Place(rects[i]);
    // Tabs that are not current are inset one pixel at each side and three at the top, so the
    // current tab stands taller.
    if (!current) t = {t.x + 1, t.y + 3, t.width - 2, t.height - 3};
    context.target.Copy(context.background, t, t.x, t.y);
    if (current) {
      context.target.Lighten(t, 30);
    } else {
      context.target.Darken(t, 25);
    }
    // The current tab's frame reaches two pixels lower. Its dark colour is read from a pixel in
    // the tab's bottom row after lightening, so that edge matches the tab's own fill.
    context.target.Frame3D(
        {t.x, t.y, t.width, t.height + (current ? 2 : 0)}, kWellLight,
        current ? context.target.GetPixel(t.x + 2, t.y + t.height - 1) : kWellDark);
    const Colour colour = current ? context.look.text : Rgb(200, 200, 210);
    PaintCaption(context.target, t, tabs_[i], style, colour, TextAlign::kCenter);
  }
}

}  // namespace mizuto::ui
