// List box choice, scrolling, keys and painting.
#include "ui/control_list_box.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/control_paint.h"

namespace mizuto::ui {

namespace {

// kBorder matches the 2-pixel frame of PaintWell. kWheelRows is the number of rows scrolled per
// wheel notch of 120.
constexpr int kBorder = 2;
constexpr int kScrollBarWidth = 8;
constexpr int kWheelRows = 3;

}  // namespace

TListBox::TListBox(std::string name, Rect bounds, std::vector<std::string> items)
    : Control(std::move(name), bounds), items_(std::move(items)) {
  Publish("Items", &items_);
  Publish("ItemIndex", &item_index_);
}

void TListBox::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // Rows replaced under a held press (a double click that opened a folder): its release
  // chooses none of the new ones.
  tracking_ = false;
  // The choice is pulled back to the new last entry. An empty list, or no choice before, gives -1.
  item_index_ = std::min(item_index_, static_cast<int>(items_.size()) - 1);
  top_index_ = std::clamp(top_index_, 0, MaxTop());
  Invalidate();
}

int TListBox::VisibleRows() const {
  // The divisor is at least 1, and at least one row is reported even when the box is too short.
  // With a height of 100 and rows of 16, (100 - 4) / 16 gives 6.
  return std::max(1, (bounds().height - 2 * kBorder) / std::max(1, row_height_));
}

int TListBox::MaxTop() const {
  // The top index that still fills the box: 20 entries with 6 visible rows give 14.
  return std::max(0, static_cast<int>(items_.size()) - VisibleRows());
}

void TListBox::SetTopIndex(int index) {
  top_index_ = std::clamp(index, 0, MaxTop());
  Invalidate();
}

void TListBox::SetItemIndex(int index) {
  // The index is clamped to [-1, last]; an empty list always gives -1.
  item_index_ = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
  if (item_index_ >= 0) {
    if (item_index_ < top_index_) top_index_ = item_index_;
    // Scrolling is kept to the minimum. With 6 visible rows and top 0, choosing entry 10 sets top
    // to 5.
    if (item_index_ >= top_index_ + VisibleRows()) top_index_ = item_index_ - VisibleRows() + 1;
  }
  // The final clamp also covers a list that shrank below the current top.
  top_index_ = std::clamp(top_index_, 0, MaxTop());
  Invalidate();
}

bool TListBox::OnScrollBar(int x) const {
  // The bar exists only when the list overflows, and takes the right 8 pixels inside the border.
  return MaxTop() > 0 && x >= bounds().x + bounds().width - kBorder - kScrollBarWidth;
}

int TListBox::ItemAt(int x, int y) const {
  const Rect r = bounds();
  if (x < r.x || x >= r.x + r.width || y < r.y + kBorder || OnScrollBar(x)) return -1;
  const int row = (y - r.y - kBorder) / std::max(1, row_height_);
  // Points below the last whole row count as no entry.
  if (row >= VisibleRows()) return -1;
  const int index = top_index_ + row;
  return index < static_cast<int>(items_.size()) ? index : -1;
}

void TListBox::Prepare(const FormLook& look) {
  row_height_ = MeasureText("Ag", look.font).height + 2;
  // A choice made before the font was known is kept in view with the rows as they are drawn.
  SetItemIndex(item_index_);
}

void TListBox::MouseDown(const ControlPointer& pointer) {
  if (!enabled()) return;
  if (OnScrollBar(pointer.x)) {
    // A press on the bar pages towards the pointer, as scroll bars do.
    const Rect r = bounds();
    const int rows = VisibleRows();
    // A press above this line pages up one screenful; anywhere else on the bar pages down. With an
    // inner height of 96, top 7 and 24 entries, the line is 2 + 96 * 7 / 24 = 30 pixels below r.y.
    const int thumb_top =
        r.y + kBorder +
        (r.height - 2 * kBorder) * top_index_ / std::max<int>(1, static_cast<int>(items_.size()));
    SetTopIndex(top_index_ + (pointer.y < thumb_top ? -rows : rows));
    return;
  }
  // Tracking starts even if the press misses a row, so a drag can still choose one.
  tracking_ = true;
  const int index = ItemAt(pointer.x, pointer.y);
  if (index >= 0) SetItemIndex(index);
}

void TListBox::MouseMove(const ControlPointer& pointer, bool held) {
  if (!held || !tracking_) return;
  const Rect r = bounds();
  // y is clamped into the rows and x fixed at the inner left edge. Dragging above, below or over
  // the bar then picks the first or last visible row; it does not scroll.
  const int y = std::clamp(pointer.y, r.y + kBorder, r.y + r.height - kBorder - 1);
  const int index = ItemAt(r.x + kBorder, y);
  if (index >= 0 && index != item_index_) SetItemIndex(index);
}

void TListBox::MouseUp(const ControlPointer& /*pointer*/, bool pressed) {
  const bool was_tracking = tracking_;
  tracking_ = false;
  // on_mouse_up runs only for a pressed release that ends a press begun in this list.
  if (enabled() && pressed && was_tracking && on_mouse_up) on_mouse_up();
}

void TListBox::DoubleClick(const ControlPointer& /*pointer*/) {
  if (enabled() && on_click) on_click();
}

void TChoiceList::DoubleClick(const ControlPointer& pointer) {
  // Only a double click on an entry clicks the OK button; one on empty space or the bar does
  // nothing.
  if (enabled() && ItemAt(pointer.x, pointer.y) >= 0) ok_.Click(pointer.services);
}

bool TListBox::Wheel(int delta) {
  // A positive delta scrolls up: +120 moves 3 rows up. 30 would give 0 rows, so it is forced to
  // one row up, and any nonzero delta moves at least one row.
  int rows = -delta * kWheelRows / 120;
  if (rows == 0 && delta != 0) rows = delta > 0 ? -1 : 1;
  SetTopIndex(top_index_ + rows);
  return true;
}

bool TListBox::KeyDown(const platform::KeyEvent& key, ControlServices& /*services*/) {
  namespace vk = platform::vk;
  const int last = static_cast<int>(items_.size()) - 1;
  const int page = VisibleRows();
  // With no choice (-1), Up, Down and Home all choose entry 0, and Next chooses entry page.
  int index = item_index_;
  switch (key.key) {
    case vk::kUp:
      index = std::max(0, index - 1);
      break;
    case vk::kDown:
      index = std::min(last, index + 1);
      break;
    case vk::kPrior:
      index = std::max(0, index - page);
      break;
    case vk::kNext:
      index = std::min(last, std::max(0, index) + page);
      break;
    case vk::kHome:
      index = 0;
      break;
    case vk::kEnd:
      index = last;
      break;
    default:
      return false;
  }
  // On an empty list the navigation keys are consumed but choose nothing.
  if (items_.empty()) return true;
  const bool changed = index != item_index_;
  SetItemIndex(index);
  // A choice made by keys is reported through on_mouse_up, just as a release in the list is.
  if (changed && on_mouse_up) on_mouse_up();
  return true;
}

void TListBox::SetFocused(bool focused) {
  focused_ = focused;
  Invalidate();
}

void TListBox::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  PaintWell(context, r);
  const Rect inside{r.x + kBorder, r.y + kBorder, r.width - 2 * kBorder, r.height - 2 * kBorder};
  const bool bar = MaxTop() > 0;
  // When the bar shows, the rows narrow by the bar width plus a 1-pixel gap.
  const int text_width = inside.width - (bar ? kScrollBarWidth + 1 : 0);
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  for (int row = 0; row < VisibleRows(); ++row) {
    const int index = top_index_ + row;
    if (index >= static_cast<int>(items_.size())) break;
    const Rect line{inside.x, inside.y + row * row_height_, text_width, row_height_};
    if (index == item_index_) {
      context.target.FillRect(line, context.look.highlight);
      if (focused_) context.target.FrameRect(line, Rgb(150, 170, 230));
    }
    // The text is inset 4 pixels on the left and 2 on the right of the row.
    PaintCaption(context.target, {line.x + 4, line.y, line.width - 6, line.height},
                 items_[static_cast<std::size_t>(index)], context.look.font, colour,
                 TextAlign::kLeft);
  }
  if (!bar) return;
  const Rect track{inside.x + inside.width - kScrollBarWidth, inside.y, kScrollBarWidth,
                   inside.height};
  context.target.Darken(track, 30);
  const int count = static_cast<int>(items_.size());
  // The thumb height is proportional to the visible share, and at least 12 pixels. A 96-pixel
  // track with 6 of 24 rows gives 24.
  const int thumb_height = std::max(12, track.height * VisibleRows() / count);
  // MaxTop is above 0 here because the bar shows. The thumb runs from the top at index 0 to the
  // bottom at MaxTop: (96 - 24) * 7 / 18 = 28.
  const int thumb_top = track.y + (track.height - thumb_height) * top_index_ / MaxTop();
  const Rect thumb{track.x + 1, thumb_top, track.width - 2, thumb_height};
  context.target.FillRect(thumb, Rgb(120, 130, 170));
  context.target.Frame3D(thumb, kWellLight, kWellDark);
}

}  // namespace mizuto::ui
