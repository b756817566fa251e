// The toolbar of twelve buttons: captions, enabled states, layout, hover and press.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "ui/bar_cache.h"
#include "ui/bar_text.h"
#include "ui/picture.h"

namespace mizuto::ui {

// Buttons numbered from 1 in their order on the bar; 0 is none.
enum class ToolButton {
  kNone = 0,
  kNew,
  kBack,
  kHint,
  kShuffle,
  kPause,
  kMusic,
  kSelect,
  kAbout,
  kHall,
  kHelp,
  k2D3D,
  kExit,
};
inline constexpr int kToolButtonCount = 12;

// The "Toolbar layout" choice; its values are the ToolbarLayout setting's.
enum class ToolbarLayout { kTextOnRight = 0, kTextOnBottom = 1, kNoText = 2 };

// The command a button runs, the same as the matching menu or popup entry's.
const char* ToolCommand(ToolButton button);
// The English caption of a button, before translation and the "Stop"/"Play" changes.
const char* ToolCaption(ToolButton button);

class Toolbar {
 public:
  Toolbar();

  // Client rectangle of the toolbar (from the screen areas); hit tests use client points.
  // A new width lays the buttons out again: captions shrink to keep every button on the bar.
  void set_area(const Rect& area) {
    if (area.width != area_.width) layout_stale_ = true;
    area_ = area;
  }
  const Rect& area() const { return area_; }
  void set_layout(ToolbarLayout layout) {
    layout_ = layout;
    layout_stale_ = true;
  }
  ToolbarLayout layout() const { return layout_; }
  void set_font(const BarFont& font) {
    font_ = font;
    layout_stale_ = true;
  }
  const BarFont& font() const { return font_; }

  void SetCaption(ToolButton button, std::string caption);
  const std::string& Caption(ToolButton button) const;
  void SetEnabled(ToolButton button, bool enabled);
  bool Enabled(ToolButton button) const;
  // A skin's icon for the button (16 x 16 is drawn); empty draws our own.
  void SetIcon(ToolButton button, Picture icon);
  const Picture& Icon(ToolButton button) const;

  // How captions are measured (Pango unless a test fixes the widths).
  void set_text_width(TextWidth width) {
    text_width_ = std::move(width);
    layout_stale_ = true;
  }
  // Rectangle of a button relative to the toolbar's top-left corner.
  Rect ButtonRect(ToolButton button) const;
  // Where the icon and the caption go inside the toolbar.
  struct Placement {
    int icon_x = 0;
    int icon_y = 0;
    int text_x = 0;
    int text_y = 0;
  };
  Placement ButtonPlacement(ToolButton button) const;
  // The captions' style: 9 points (8 under the icons), smaller when the bar is too narrow for
  // the buttons with their normal spacing.
  TextStyle CaptionStyle() const;
  // False when the bar is too narrow for the captions even at their smallest: the buttons then
  // show their icons alone, as with "No text".
  bool CaptionsShown() const;

  // The button under a client point, or kNone.
  ToolButton ButtonAt(int x, int y) const;
  // Pointer move: the hovered button, none while a menu bar item is hovered. True on change.
  bool Hover(int x, int y, bool menu_bar_hovered);
  ToolButton hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }
  // Pointer down: a hovered button is marked pressed.
  void Press();
  // Pointer up: the button whose command runs (pressed, still hovered and enabled), else none.
  ToolButton ClickOnRelease() const;
  void ClearPressed() { pressed_ = false; }
  // Leaves hover and press, as when the pointer leaves the window.
  void ResetPointer();

  // FillDXTool: repaints the toolbar picture when what it shows has changed; the skin
  // pattern starts from the toolbar's window position. Returns true on repaint.
  bool FillDXTool(const Picture* skin);
  void Invalidate() { cache_.Invalidate(); }
  // Pixels to the unit of its picture, as the interface is shown.
  void set_scale(double scale) { cache_.set_scale(scale); }
  const Picture& picture() const { return cache_.picture(); }
  std::uint64_t revision() const { return cache_.revision(); }

 private:
  struct Button {
    std::string caption;
    bool enabled = true;
    Picture icon;
    Rect rect;
    Placement placement;
  };
  Button& At(ToolButton button) { return buttons_[static_cast<std::size_t>(button) - 1]; }
  const Button& At(ToolButton button) const {
    return buttons_[static_cast<std::size_t>(button) - 1];
  }
  // Recomputes the buttons' rectangles after a change of layout, font, caption or width.
  void EnsureLayout() const;
  // Lays the buttons out with this inner padding and gap; returns the last button's right end.
  int LayButtons(int padding, int gap) const;
  std::string Signature(const Picture* skin) const;
  void Paint(const Picture* skin);

  mutable std::array<Button, kToolButtonCount> buttons_;
  TextWidth text_width_ = MeasuredWidth;
  mutable bool layout_stale_ = true;
  mutable double caption_points_ = 9;
  mutable bool captions_shown_ = true;
  Rect area_;
  ToolbarLayout layout_ = ToolbarLayout::kTextOnRight;
  BarFont font_;
  ToolButton hovered_ = ToolButton::kNone;
  bool pressed_ = false;
  BarCache cache_;
};

}  // namespace mizuto::ui
