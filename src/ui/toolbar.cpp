// Toolbar state and geometry: the buttons' rectangles in the three layouts, hover and press.
#include "ui/toolbar.h"

#include <algorithm>

namespace mizuto::ui {

namespace {

// Left edge of the first button; EnsureLayout also wants the same margin after the last button's
// right end.
constexpr int kFirstButtonX = 2;
constexpr int kButtonGap = 2;
constexpr int kButtonTop = 3;
constexpr int kButtonBottom = 29;  // inclusive; 47 with text on bottom
constexpr int kButtonBottomTall = 47;
constexpr int kIconSize = 16;
constexpr int kIconTop = 8;
constexpr int kPadding = 4;
// A bar too narrow for every button brings them closer, then writes smaller.
constexpr int kNarrowPadding = 2;
constexpr int kNarrowGap = 1;
// Lowest caption size EnsureLayout shrinks to, in half-point steps: from 9 points that is six
// tries (8.5 down to 6), from 8 points four.
constexpr double kSmallestCaptionPoints = 6.0;
// Captions under the icons start below it with a small gap.
constexpr int kTextBelowY = kIconTop + kIconSize + 4;

// Indexed by button number minus one, since kNone is 0, so the order must follow the ToolButton
// enum; kCommands below shares that order.
constexpr const char* kCaptions[kToolButtonCount] = {
    "New",    "Back",  "Hint", "Shuffle", "Pause", "Music",
    "Select", "About", "Hall", "Help",    "2D-3D", "Exit",
};
constexpr const char* kCommands[kToolButtonCount] = {
    "NewClick",    "BackClick",  "HintClick",       "ShuffleClick",  "PauseClick", "SetMusicClick",
    "SelectClick", "AboutClick", "HallOfFameClick", "ContentsClick", "Go3DClick",  "ExitClick",
};

// Accepts only 1 to kToolButtonCount, so kNone and any cast-in value outside the bar are refused
// before At() subtracts one.
bool Valid(ToolButton button) {
  const int b = static_cast<int>(button);
  return b >= 1 && b <= kToolButtonCount;
}

}  // namespace

// kNone or an out-of-range button gives an empty command rather than indexing past the table.
const char* ToolCommand(ToolButton button) {
  return Valid(button) ? kCommands[static_cast<int>(button) - 1] : "";
}

const char* ToolCaption(ToolButton button) {
  return Valid(button) ? kCaptions[static_cast<int>(button) - 1] : "";
}

// Captions start as the English ones; layout_stale_ starts true, so the first geometry query lays
// the bar out.
Toolbar::Toolbar() {
  for (int i = 0; i < kToolButtonCount; ++i)
    buttons_[static_cast<std::size_t>(i)].caption = kCaptions[i];
}

// A caption's width feeds LayButtons, so a new caption forces a new layout, while a new icon
// (SetIcon) only repaints, since icons always take 16 pixels.
void Toolbar::SetCaption(ToolButton button, std::string caption) {
  if (!Valid(button)) return;
  At(button).caption = std::move(caption);
  layout_stale_ = true;
}

const std::string& Toolbar::Caption(ToolButton button) const {
  // A function-local static gives invalid buttons a reference that stays valid after the call
  // returns.
  static const std::string kEmpty;
  return Valid(button) ? At(button).caption : kEmpty;
}

void Toolbar::SetEnabled(ToolButton button, bool enabled) {
  if (Valid(button)) At(button).enabled = enabled;
}

bool Toolbar::Enabled(ToolButton button) const {
  // kNone is never enabled, which lets ClickOnRelease return none when nothing is hovered.
  return Valid(button) && At(button).enabled;
}

void Toolbar::SetIcon(ToolButton button, Picture icon) {
  if (!Valid(button)) return;
  At(button).icon = std::move(icon);
  cache_.Invalidate();
}

const Picture& Toolbar::Icon(ToolButton button) const {
  static const Picture kNoIcon;
  return Valid(button) ? At(button).icon : kNoIcon;
}

TextStyle Toolbar::CaptionStyle() const {
  EnsureLayout();
  return BarStyle(font_, caption_points_);
}

bool Toolbar::CaptionsShown() const {
  EnsureLayout();
  // The "No text" layout hides captions whatever the width; otherwise they hide only when
  // EnsureLayout gave up on fitting them.
  return layout_ != ToolbarLayout::kNoText && captions_shown_;
}

// Tries layouts from roomiest to tightest and keeps the first that fits: normal padding and gap,
// then padding 3 and 2 with a gap of 1, then captions shrunk half a point at a time, finally icons
// alone. Each LayButtons call rewrites every button's rectangle, so the last attempt made is the
// one kept.
void Toolbar::EnsureLayout() const {
  if (!layout_stale_) return;
  layout_stale_ = false;
  // Start values are restored on each pass, so a bar that grows wider gets its full-size captions
  // back.
  caption_points_ = layout_ == ToolbarLayout::kTextOnBottom ? 8 : 9;
  captions_shown_ = true;
  // The last button keeps the same distance from the right end as the first from the left.
  const auto fits = [this](int right) {
    // A width of 0 or less means the bar has no size yet, and the first attempt is accepted.
    // Example: width 400, last right end 397: 397 + 2 = 399 fits, 399 would not.
    return area_.width <= 0 || right + kFirstButtonX <= area_.width;
  };
  if (fits(LayButtons(kPadding, kButtonGap))) return;
  // kPadding - 1 is 3, so this tries padding 3, then 2, both with a 1-pixel gap.
  for (int padding = kPadding - 1; padding >= kNarrowPadding; --padding) {
    if (fits(LayButtons(padding, kNarrowGap))) return;
  }
  // Shrinking keeps the tightest spacing; caption_points_ is still the smallest size tried when
  // captions are then hidden.
  while (caption_points_ > kSmallestCaptionPoints) {
    caption_points_ -= 0.5;
    if (fits(LayButtons(kNarrowPadding, kNarrowGap))) return;
  }
  // Every button stays on the bar, reachable, if only by its icon.
  captions_shown_ = false;
  // With captions_shown_ now false, LayButtons takes the no-text branch, so captions take no room
  // and the normal spacing comes back.
  LayButtons(kPadding, kButtonGap);
}

int Toolbar::LayButtons(int padding, int gap) const {
  const TextStyle style = BarStyle(font_, caption_points_);
  const bool bottom = layout_ == ToolbarLayout::kTextOnBottom;
  // Bottoms are inclusive, hence the + 1: 29 - 3 + 1 = 27 pixels, or 45 with captions under the
  // icons.
  const int height = (bottom ? kButtonBottomTall : kButtonBottom) - kButtonTop + 1;
  // Hidden captions lay out as "No text", so they take no width and the measuring function is not
  // called.
  const ToolbarLayout layout = captions_shown_ ? layout_ : ToolbarLayout::kNoText;
  int x = kFirstButtonX;
  int right = x;  // one past the last button's last column
  for (Button& b : buttons_) {
    const int text = layout == ToolbarLayout::kNoText ? 0 : text_width_(b.caption, style);
    Placement& p = b.placement;
    switch (layout) {
      case ToolbarLayout::kTextOnRight:
        // Icon, padding, then caption at y 9. Example: x 2, padding 4, caption 30 wide: icon_x 6,
        // text_x 26, right end 60.
        p = {x + padding, kIconTop, x + padding + kIconSize + padding, 9};
        right = p.text_x + text + padding;
        break;
      case ToolbarLayout::kTextOnBottom: {
        // The wider of caption and icon sets the button's inner width, and the narrower one is
        // centred in it. Example: caption 30 gives icon_x x + 11 and text_x x + 4; caption 10
        // gives inner 16 and text_x x + 7.
        const int inner = std::max(text, kIconSize);
        p = {x + padding + (inner - kIconSize) / 2, kIconTop, x + padding + (inner - text) / 2,
             kTextBelowY};
        right = x + padding + inner + padding;
        break;
      }
      case ToolbarLayout::kNoText:
        // The text position just repeats the icon's; no caption is drawn in this layout.
        p = {x + padding, kIconTop, x + padding + kIconSize, kIconTop};
        right = p.icon_x + kIconSize + padding;
        break;
    }
    // Rectangles are relative to the toolbar's top-left corner and all share the top row and the
    // layout's height.
    b.rect = {x, kButtonTop, right - x, height};
    x = right + gap;
  }
  return right;
}

Rect Toolbar::ButtonRect(ToolButton button) const {
  if (!Valid(button)) return {};
  EnsureLayout();
  return At(button).rect;
}

Toolbar::Placement Toolbar::ButtonPlacement(ToolButton button) const {
  if (!Valid(button)) return {};
  EnsureLayout();
  return At(button).placement;
}

ToolButton Toolbar::ButtonAt(int x, int y) const {
  // An empty area means no hit, before any layout work.
  if (area_.Empty()) return ToolButton::kNone;
  EnsureLayout();
  // Client points are made toolbar-relative, the frame the button rectangles use.
  const int lx = x - area_.x;
  const int ly = y - area_.y;
  if (lx < 0 || ly < 0 || lx >= area_.width || ly >= area_.height) return ToolButton::kNone;
  for (int i = 0; i < kToolButtonCount; ++i) {
    const Rect& r = buttons_[static_cast<std::size_t>(i)].rect;
    if (lx >= r.x && lx < r.x + r.width && ly >= r.y && ly < r.y + r.height) {
      // Array index i is button i + 1, matching the enum numbering.
      return static_cast<ToolButton>(i + 1);
    }
  }
  return ToolButton::kNone;
}

bool Toolbar::Hover(int x, int y, bool menu_bar_hovered) {
  // While a menu bar item is hovered no toolbar button counts as hovered, so hover moves off the
  // toolbar.
  const ToolButton now = menu_bar_hovered ? ToolButton::kNone : ButtonAt(x, y);
  if (now == hovered_) return false;
  hovered_ = now;
  return true;
}

void Toolbar::Press() {
  // A press with nothing hovered leaves pressed_ unchanged.
  if (hovered_ != ToolButton::kNone) pressed_ = true;
}

ToolButton Toolbar::ClickOnRelease() const {
  // Pressed alone is not enough: the button still hovered on release must be enabled. pressed_ is
  // not cleared here; ClearPressed does that.
  return pressed_ && Enabled(hovered_) ? hovered_ : ToolButton::kNone;
}

void Toolbar::ResetPointer() {
  hovered_ = ToolButton::kNone;
  pressed_ = false;
}

}  // namespace mizuto::ui
