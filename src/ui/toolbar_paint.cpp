// FillDXTool: paints the toolbar picture from the skin, the icons and the captions.
#include "ui/bar_look.h"
#include "ui/toolbar.h"
#include "ui/toolbar_icons.h"

namespace mizuto::ui {

namespace {

// Captions are coloured by position: indices 0 to 5 get kCaptionLeft, 6 to 11 kCaptionRight, and
// disabled buttons kCaptionDisabled.
constexpr Colour kCaptionLeft = Rgb(204, 204, 255);   // the first six buttons
constexpr Colour kCaptionRight = Rgb(255, 204, 204);  // the last six
constexpr Colour kCaptionDisabled = Rgb(153, 153, 153);
constexpr Colour kCaptionShadow = Rgb(51, 51, 51);

}  // namespace

// Joins everything that changes the painted picture except its size, which NeedsPaint takes
// separately: the skin, the toolbar position the skin pattern starts from, layout, font, hover and
// press, and each caption with its enabled state. Icons are left out; SetIcon invalidates the
// cache instead.
std::string Toolbar::Signature(const Picture* skin) const {
  std::string s = PictureKey(skin) + '|' + std::to_string(area_.x) + ',' + std::to_string(area_.y) +
                  '|' + std::to_string(static_cast<int>(layout_)) + '|' + font_.family + '|' +
                  std::to_string(font_.charset) + '|' + std::to_string(static_cast<int>(hovered_)) +
                  (pressed_ ? "p" : "") + '|';
  for (const Button& b : buttons_) {
    s += b.caption;
    s += b.enabled ? "\x01" : "\x02";
  }
  return s;
}

bool Toolbar::FillDXTool(const Picture* skin) {
  if (area_.Empty()) return false;
  EnsureLayout();
  // Returns false without painting when neither the signature nor the size changed since the last
  // paint.
  if (!cache_.NeedsPaint(Signature(skin), area_.width, area_.height)) return false;
  Paint(skin);
  return true;
}

void Toolbar::Paint(const Picture* skin) {
  Picture& p = cache_.picture();
  const int w = p.width();
  const int h = p.height();
  FillBar(p, p.Bounds(), skin, area_.x, area_.y);
  // Two-pixel bands, darker row first, edge the top and bottom over the skin fill.
  p.FillRect({0, 0, w, 1}, Rgb(51, 51, 51));
  p.FillRect({0, 1, w, 1}, Rgb(102, 102, 102));
  p.FillRect({0, h - 2, w, 1}, Rgb(51, 51, 51));
  p.FillRect({0, h - 1, w, 1}, Rgb(102, 102, 102));

  const TextStyle style = CaptionStyle();
  for (int i = 0; i < kToolButtonCount; ++i) {
    const auto id = static_cast<ToolButton>(i + 1);
    const Button& b = buttons_[static_cast<std::size_t>(i)];
    // Only the hovered button gets a frame; pressed_ gives it the pressed look.
    if (id == hovered_) ButtonFrame(p, b.rect, pressed_);
    // A pressed button's face moves by a pixel, as pressed buttons do.
    const int shift = id == hovered_ && pressed_ ? 1 : 0;
    const Placement& at = b.placement;
    // A skin icon is blended from its top-left 16 x 16 pixels; otherwise the built-in icon is
    // drawn, greyed when disabled.
    if (!b.icon.empty()) {
      p.Blend(b.icon, {0, 0, kToolIconSize, kToolIconSize}, at.icon_x + shift, at.icon_y + shift);
    } else {
      DrawToolIcon(p, id, at.icon_x + shift, at.icon_y + shift, b.enabled);
    }
    // When CaptionsShown is false the icons are still drawn and only the captions are skipped.
    if (!CaptionsShown()) continue;
    const Colour colour = !b.enabled ? kCaptionDisabled : i < 6 ? kCaptionLeft : kCaptionRight;
    DrawShadowedText(p, at.text_x + shift, at.text_y + shift, b.caption, style, colour, 2,
                     kCaptionShadow);
  }
}

}  // namespace mizuto::ui
