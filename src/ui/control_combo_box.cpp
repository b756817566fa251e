// Combo box: opening and closing its list, choosing from it, keys, and painting.
#include "ui/control_combo_box.h"

#include <cairo.h>

#include <algorithm>

#include "ui/control_paint.h"

namespace mizuto::ui {

namespace {

// The width of the drop button at the right end of the field.
constexpr int kButtonWidth = 16;

}  // namespace

// The list starts with empty bounds. ListBounds places it on Prepare, SetItems and DropDown.
TComboBox::TComboBox(std::string name, Rect bounds, std::vector<std::string> items)
    : Control(std::move(name), bounds), list_("List", {}, std::move(items)) {}

void TComboBox::SetItems(std::vector<std::string> items) {
  list_.SetItems(std::move(items));
  list_.SetBounds(ListBounds());
  Invalidate();
}

void TComboBox::SetItemIndex(int index) {
  list_.SetItemIndex(index);
  Invalidate();
}

std::string TComboBox::text() const {
  const int index = list_.item_index();
  // With no selection (a negative index) the text is empty.
  return index >= 0 ? list_.items()[static_cast<std::size_t>(index)] : std::string();
}

Rect TComboBox::ListBounds() const {
  const Rect r = bounds();
  // An empty list still drops one row. Example: 10 items, 8 drop-down rows and a row height of 16
  // give 8 x 16 + 4 = 132 pixels below the field; the 4 is room for the frame.
  const int rows = std::clamp(static_cast<int>(list_.items().size()), 1, drop_down_rows);
  return {r.x, r.y + r.height, r.width, rows * list_.row_height() + 4};
}

void TComboBox::Prepare(const FormLook& look) {
  list_.Prepare(look);
  list_.SetBounds(ListBounds());
}

void TComboBox::DropDown() {
  list_.SetBounds(ListBounds());
  list_.SetItemIndex(list_.item_index());
  dropped_ = true;
  Invalidate();
}

void TComboBox::CloseUp() {
  dropped_ = false;
  pressed_in_list_ = false;
  Invalidate();
}

bool TComboBox::InList(int x, int y) const {
  const Rect l = ListBounds();
  // The list counts only while dropped, so Contains reaches below the field only when the list is
  // open.
  return dropped_ && x >= l.x && y >= l.y && x < l.x + l.width && y < l.y + l.height;
}

bool TComboBox::Contains(int x, int y) const {
  return Control::Contains(x, y) || InList(x, y);
}

void TComboBox::Chosen(int previous) {
  Invalidate();
  // on_change fires only when the selection really moved from previous.
  if (list_.item_index() != previous && on_change) on_change();
}

void TComboBox::MouseDown(const ControlPointer& pointer) {
  if (!enabled()) return;
  // A press in the open list is passed on to it. A press anywhere else on the control toggles the
  // list open or shut.
  if (InList(pointer.x, pointer.y)) {
    pressed_in_list_ = true;
    // The list moves its selection under the held button; the choice is made on release.
    index_at_press_ = item_index();
    list_.MouseDown(pointer);
  } else if (dropped_) {
    CloseUp();
  } else {
    DropDown();
  }
  Invalidate();
}

void TComboBox::MouseMove(const ControlPointer& pointer, bool held) {
  if (dropped_ && held && pressed_in_list_) {
    list_.MouseMove(pointer, held);
    Invalidate();
  }
}

void TComboBox::MouseUp(const ControlPointer& pointer, bool pressed) {
  // A release counts only when both the press and the release were in the list; otherwise the list
  // stays open. On a choice, on_change comes before on_click.
  if (!InList(pointer.x, pointer.y) || !pressed_in_list_) return;
  list_.MouseUp(pointer, pressed);
  CloseUp();
  Chosen(index_at_press_);
  if (on_click) on_click();
}

// Wheel notches are always reported as taken, but they scroll and select only while the list is
// open.
bool TComboBox::Wheel(int delta) {
  if (dropped_) {
    list_.Wheel(delta);
    Invalidate();
  }
  return true;
}

// Keys go to the list even while it is closed, so arrows change the selection in place and report
// on_change.
bool TComboBox::KeyDown(const platform::KeyEvent& key, ControlServices& services) {
  const int previous = item_index();
  const bool used = list_.KeyDown(key, services);
  if (used) Chosen(previous);
  return used;
}

void TComboBox::SetFocused(bool focused) {
  focused_ = focused;
  Invalidate();
}

void TComboBox::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  PaintWell(context, r);
  // The button sits 2 pixels inside the well at the right. Dropped, it is less lightened and its
  // frame colours swap, so it looks pressed.
  const Rect button{r.x + r.width - kButtonWidth - 2, r.y + 2, kButtonWidth, r.height - 4};
  context.target.Copy(context.background, button, button.x, button.y);
  context.target.Lighten(button, dropped_ ? 10 : 40);
  context.target.Frame3D(button, dropped_ ? kWellDark : kWellLight,
                         dropped_ ? kWellLight : kWellDark);
  // The arrow of the button.
  const int cx = button.x + button.width / 2;
  const int cy = button.y + button.height / 2 - 1;
  // Four rows of widths 7, 5, 3 and 1 draw an arrow pointing down.
  for (int i = 0; i < 4; ++i) {
    context.target.Line(cx - 3 + i, cy + i, cx + 3 - i, cy + i, context.look.text);
  }
  const Rect field{r.x + 2, r.y + 2, r.width - kButtonWidth - 6, r.height - 4};
  // A focused field is filled with the highlight colour behind its text.
  if (focused_) context.target.FillRect(field, context.look.highlight);
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  PaintCaption(context.target, {field.x + 3, field.y, field.width - 4, field.height}, text(),
               context.look.font, colour, TextAlign::kLeft);
}

void TComboBox::PaintOverlay(const PaintContext& context) const {
  if (!dropped_) return;
  const Rect l = context.Place(ListBounds());
  // The list paints at the bounds ListBounds gave it; the light frame is then drawn over its edge.
  list_.Paint(context);
  context.target.FrameRect(l, kWellLight);
}

}  // namespace mizuto::ui
