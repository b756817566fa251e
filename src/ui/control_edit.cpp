// Edit field keys, typing, paste within the maximum length, and its painting with the caret.
#include "ui/control_edit.h"

#include <algorithm>
#include <cstdlib>

#include "platform/key_codes.h"
#include "ui/control_paint.h"

namespace mizuto::ui {

namespace {

// Pixels between the field's left edge and the first character. MouseDown subtracts it before
// CaretAt, and Paint starts the text kPadding - 2 into the frame's 2-pixel inset, so both work
// from the same origin.
constexpr int kPadding = 4;

}  // namespace

TumEdit::TumEdit(std::string name, Rect bounds, std::string text, int max_length)
    : Control(std::move(name), bounds), max_length_(std::max(0, max_length)) {
  Publish("Text", &text_);
  Publish("MaxLength", &max_length_);
  // SetText runs after max_length_ is set, so the first text is cut as well: "abcdef" with a
  // maximum of 4 becomes "abcd" with the caret at 4.
  SetText(std::move(text));
}

void TumEdit::SetText(std::string text) {
  // Only a positive limit cuts, and it counts bytes, not characters.
  if (max_length_ > 0 && text.size() > static_cast<std::size_t>(max_length_)) {
    text.resize(static_cast<std::size_t>(max_length_));
  }
  text_ = std::move(text);
  caret_ = text_.size();
  all_selected_ = false;
  Invalidate();
}

void TumEdit::SelectAll() {
  // An empty text cannot be chosen, so the flag stays false.
  all_selected_ = !text_.empty();
  caret_ = text_.size();
  Invalidate();
}

void TumEdit::ReplaceSelection() {
  // Clearing the field and putting the caret at 0 lets the insertion that follows start from
  // empty. Without a whole-text choice this does nothing.
  if (!all_selected_) return;
  all_selected_ = false;
  text_.clear();
  caret_ = 0;
  Invalidate();
}

std::size_t TumEdit::Room() const {
  // npos means unlimited, so substr in Insert keeps every byte. The >= test keeps the unsigned
  // subtraction from wrapping: with a limit of 10 and 7 bytes, the result is 3.
  if (max_length_ <= 0) return std::string::npos;
  const auto limit = static_cast<std::size_t>(max_length_);
  return text_.size() >= limit ? 0 : limit - text_.size();
}

void TumEdit::Insert(std::string_view bytes) {
  // The bytes are cut to the room left. With room 3, pasting "hello" inserts "hel". A full field
  // leaves nothing to insert, and the method returns without repainting.
  bytes = bytes.substr(0, Room());
  if (bytes.empty()) return;
  // std::string::insert throws out_of_range past the end, so the caret is clamped first.
  caret_ = std::min(caret_, text_.size());
  text_.insert(caret_, bytes);
  caret_ += bytes.size();
  Invalidate();
}

bool TumEdit::KeyDown(const platform::KeyEvent& key, ControlServices& services) {
  namespace vk = platform::vk;
  caret_ = std::min(caret_, text_.size());
  // Paste is Shift+Insert without Ctrl, or Ctrl+V without Alt.
  const bool paste = (key.key == vk::kInsert && key.modifiers.shift && !key.modifiers.ctrl) ||
                     (key.key == vk::Letter('V') && key.modifiers.ctrl && !key.modifiers.alt);
  if (paste) {
    std::string clip = services.ClipboardText();
    // A one-line field takes the clipboard's first line only.
    clip = clip.substr(0, clip.find_first_of("\r\n"));
    if (clip.empty()) return true;
    // The selection is cleared before inserting, so Room counts from an empty field. on_change
    // runs for any non-empty clipboard, even when a full field took nothing.
    ReplaceSelection();
    Insert(clip);
    if (on_change) on_change();
    return true;
  }
  // Only the erasing keys change the length, so caret moves do not run on_change.
  const std::size_t length_before = text_.size();
  // With the whole text chosen, Backspace and Delete clear all of it instead of one byte.
  if (all_selected_ && (key.key == vk::kBack || key.key == vk::kDelete)) {
    ReplaceSelection();
    if (on_change) on_change();
    return true;
  }
  switch (key.key) {
    case vk::kBack:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    case vk::kDelete:
      if (caret_ < text_.size()) text_.erase(caret_, 1);
      break;
    case vk::kLeft:
      if (caret_ > 0) --caret_;
      break;
    case vk::kRight:
      if (caret_ < text_.size()) ++caret_;
      break;
    case vk::kHome:
      caret_ = 0;
      break;
    case vk::kEnd:
      caret_ = text_.size();
      break;
    default:
      // Unhandled keys return false and leave the caret and the choice as they were.
      return false;
  }
  // Every handled key here ends the whole-text choice, moves included.
  all_selected_ = false;
  Invalidate();
  if (text_.size() != length_before && on_change) on_change();
  return true;
}

bool TumEdit::TextInput(std::string_view text) {
  const std::string before = text_;
  // Bytes below 32 are control characters. The chosen text is replaced only when at least one
  // printable byte arrives, so a lone control byte leaves it in place.
  const bool printable = std::any_of(text.begin(), text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 32; });
  if (printable) ReplaceSelection();
  for (const char c : text) {
    // Each byte is checked against Room in turn, so typing stops at the limit. With a limit of 5,
    // "abcd" plus "xyz" gives "abcdx".
    if (static_cast<unsigned char>(c) >= 32 && Room() > 0) Insert(std::string_view(&c, 1));
  }
  Invalidate();
  if (text_ != before && on_change) on_change();
  return true;
}

// Each prefix of the text is measured, and the prefix whose width is nearest x wins. A strict <
// favours the earlier position on ties. With prefix widths 0, 7 and 14, x = 10 gives distances 10,
// 3 and 4, so the result is 1. Any negative x gives 0.
std::size_t TumEdit::CaretAt(int x) const {
  std::size_t best = 0;
  int best_distance = std::abs(x);
  for (std::size_t i = 1; i <= text_.size(); ++i) {
    const int distance =
        std::abs(MeasureText(std::string_view(text_).substr(0, i), style_).width - x);
    if (distance < best_distance) {
      best = i;
      best_distance = distance;
    }
  }
  return best;
}

void TumEdit::MouseDown(const ControlPointer& pointer) {
  if (!enabled()) return;
  pointer.services.FocusEdit(this);
  all_selected_ = false;
  // The pointer x is made relative to the text start by removing the field's left edge and the
  // padding.
  caret_ = CaretAt(pointer.x - bounds().x - kPadding);
  Invalidate();
}

void TumEdit::MouseUp(const ControlPointer& /*pointer*/, bool /*pressed*/) {
  if (enabled() && on_click) on_click();
}

void TumEdit::SetFocused(bool focused) {
  focused_ = focused;
  Invalidate();
}

void TumEdit::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  PaintWell(context, r);
  // The inside excludes the 2-pixel sunken frame that PaintWell draws.
  const Rect inside{r.x + 2, r.y + 2, r.width - 4, r.height - 4};
  const TextStyle& style = context.look.font;
  const std::size_t caret = std::min(caret_, text_.size());
  const int caret_x = MeasureText(std::string_view(text_).substr(0, caret), style).width;
  // Scroll so that the caret stays inside the field.
  const int room = inside.width - 2 * kPadding + 2;
  // The text shifts left just enough to show the caret. With inside.width 100, room is 94, and a
  // caret at 120 pixels gives a scroll of 26.
  const int scroll = std::max(0, caret_x - room);
  const TextSize size = MeasureText(text_, style);
  const int y = inside.y + (inside.height - size.height) / 2;
  Picture clip(inside.width, inside.height, context.target.scale());
  clip.Copy(context.target, inside, 0, 0);
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  // A chosen text wears the highlight of a chosen list row.
  if (all_selected_) {
    // The highlight spans the whole text at its scrolled position, behind the glyphs.
    clip.FillRect({kPadding - 2 - scroll, y - inside.y, size.width, size.height},
                  context.look.highlight);
  }
  DrawText(clip, kPadding - 2 - scroll, y - inside.y, text_, style, colour);
  // The caret is drawn only while the field has focus and context.caret_on is set.
  if (focused_ && context.caret_on) {
    const int x = kPadding - 2 - scroll + caret_x;
    clip.FillRect({x, y - inside.y, 1, size.height}, colour);
  }
  context.target.Copy(clip, clip.Bounds(), inside.x, inside.y);
}

}  // namespace mizuto::ui
