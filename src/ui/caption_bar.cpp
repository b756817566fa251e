// Caption bar hit tests, hover and FillDXCap.
#include "ui/caption_bar.h"

#include <cairo.h>

#include <cmath>
#include <memory>

#include "ui/bar_look.h"
#include "ui/bar_text.h"

namespace mizuto::ui {

namespace {

constexpr Colour kTitleColour = Rgb(255, 218, 179);
constexpr Colour kGameTypeColour = Rgb(255, 204, 204);
constexpr int kSkinDarken = 60;
// Equals the minimize button's distance from the right edge in ButtonRect, so the painted buttons
// sit under their hit rectangles.
constexpr int kButtonsOffset = 59;  // the buttons start this far left of the right edge
constexpr int kHoverLighten = 70;

TextStyle TitleStyle() {
  TextStyle style;
  style.family = "Arial";
  style.points = 10;
  style.bold = true;
  style.italic = true;
  return style;
}

// Lets a unique_ptr destroy the cairo context on every exit from the drawing.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// Our stand-ins for the icon and the skin's buttons: a small tile, and three glyph buttons.
void DrawDefaultIcon(Picture& p, int x, int y) {
  p.FillRect({x + 2, y + 1, 12, 14}, Rgb(250, 245, 230));
  p.Frame3D({x + 2, y + 1, 12, 14}, Rgb(255, 255, 255), Rgb(90, 70, 40));
  p.FillRect({x + 4, y + 14, 12, 2}, Rgb(40, 120, 60));
  p.FillRect({x + 14, y + 3, 2, 13}, Rgb(40, 120, 60));
  p.FillRect({x + 6, y + 5, 4, 2}, Rgb(200, 30, 30));
  p.FillRect({x + 7, y + 4, 2, 8}, Rgb(200, 30, 30));
}

void DrawDefaultButtons(Picture& p, int x, int y) {
  // Picture fills and cairo strokes draw on the same surface; the glyph strokes come after the
  // filled rectangles, so they lie on top.
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(p.surface()));
  cairo_t* c = cr.get();
  // Offsets 0, 18 and 39 from right - 59 land on ButtonRect's minimize, maximize and close, with
  // drawn widths slightly smaller than the hit rectangles.
  const int lefts[3] = {0, 18, 39};
  const int widths[3] = {16, 16, 18};
  for (int i = 0; i < 3; ++i) {
    const Rect r{x + lefts[i], y, widths[i], 16};
    p.FillRect(r, i == 2 ? Rgb(170, 50, 40) : Rgb(70, 80, 110));
    p.Frame3D(r, Rgb(200, 200, 220), Rgb(20, 20, 30));
  }
  cairo_set_source_rgb(c, 1, 1, 1);
  cairo_set_line_width(c, 2);
  cairo_move_to(c, x + 4, y + 11);
  cairo_line_to(c, x + 12, y + 11);
  cairo_stroke(c);
  cairo_set_line_width(c, 1);
  // The half-pixel coordinates put the 1-pixel outline on pixel centres so that it is not smeared
  // over two pixels.
  cairo_rectangle(c, x + 18 + 4.5, y + 4.5, 7, 7);
  cairo_stroke(c);
  cairo_move_to(c, x + 18 + 4, y + 5);
  cairo_line_to(c, x + 18 + 12, y + 5);
  cairo_stroke(c);
  cairo_set_line_width(c, 2);
  cairo_move_to(c, x + 39 + 5, y + 4);
  cairo_line_to(c, x + 39 + 13, y + 12);
  cairo_move_to(c, x + 39 + 13, y + 4);
  cairo_line_to(c, x + 39 + 5, y + 12);
  cairo_stroke(c);
}

}  // namespace

void CaptionBar::set_icon(Picture icon) {
  icon_ = std::move(icon);
  // The icon is not part of the signature, so only this invalidation makes the next FillDXCap
  // repaint it.
  cache_.Invalidate();
}

Rect CaptionBar::ButtonRect(CaptionButton button) const {
  const int right = area_.x + area_.width;
  switch (button) {
    case CaptionButton::kMinimize:
      // Rectangles use the same coordinates as area_, which is what ButtonAt compares the pointer
      // against.
      return {right - 59, area_.y, 18, 18};
    case CaptionButton::kMaximize:
      return {right - 41, area_.y, 18, 18};
    case CaptionButton::kClose:
      return {right - 20, area_.y, 20, 18};
    case CaptionButton::kNone:
      break;
  }
  return {};
}

CaptionButton CaptionBar::ButtonAt(int x, int y) const {
  // An empty area has no buttons, so nothing can be hovered before the bar is laid out.
  if (area_.Empty()) return CaptionButton::kNone;
  for (CaptionButton b :
       {CaptionButton::kMinimize, CaptionButton::kMaximize, CaptionButton::kClose}) {
    const Rect r = ButtonRect(b);
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return b;
  }
  return CaptionButton::kNone;
}

bool CaptionBar::Hover(int x, int y) {
  const CaptionButton now = ButtonAt(x, y);
  // True only on a change of button, so moving within one button asks for no repaint.
  if (now == hovered_) return false;
  hovered_ = now;
  return true;
}

bool CaptionBar::ClearHover() {
  if (hovered_ == CaptionButton::kNone) return false;
  hovered_ = CaptionButton::kNone;
  return true;
}

std::string CaptionBar::WindowTitle() const {
  std::string title = std::string(kProgramTitle) + " " + version_;
  if (!game_type_.empty()) title += " " + game_type_;
  return title;
}

bool CaptionBar::FillDXCap(const Picture* skin) {
  if (area_.Empty()) return false;
  // The signature holds the skin identity, the position (the skin pattern continues from it), the
  // texts and the hover. Size and scale are compared by the cache itself.
  const std::string signature = PictureKey(skin) + '|' + std::to_string(area_.x) + ',' +
                                std::to_string(area_.y) + '|' + version_ + '|' + game_type_ + '|' +
                                std::to_string(static_cast<int>(hovered_));
  if (!cache_.NeedsPaint(signature, area_.width, area_.height)) return false;
  Paint(skin);
  return true;
}

void CaptionBar::Paint(const Picture* skin) {
  Picture& p = cache_.picture();
  const int w = p.width();
  FillBar(p, p.Bounds(), skin, area_.x, area_.y);
  // The darkening runs after the fill so that it applies to the skin and the fallback colour
  // alike.
  p.Darken(p.Bounds(), kSkinDarken);
  p.FillRect({0, p.height() - 1, w, 1}, Rgb(51, 51, 51));

  if (icon_.empty()) {
    DrawDefaultIcon(p, 2, 1);
  } else {
    p.Blend(icon_, {0, 0, 16, 16}, 2, 1);
  }
  const TextStyle title = TitleStyle();
  DrawShadowedText(p, 22, 1, kProgramTitle, title, kTitleColour, 2);
  // Each text starts where the previous one plus a space ends, as measured in the title style. The
  // game type is measured that way too, though it is drawn smaller.
  const int version_x = 22 + MeasuredWidth(std::string(kProgramTitle) + " ", title);
  DrawShadowedText(p, version_x, 1, version_, title, kWhite, 2);
  TextStyle small = title;
  small.points = 8;
  small.italic = false;
  const int type_x = version_x + MeasuredWidth(version_ + " ", title);
  DrawShadowedText(p, type_x, 3, game_type_, small, kGameTypeColour, 1);

  const int buttons_x = w - kButtonsOffset;
  DrawDefaultButtons(p, buttons_x, 1);
  if (hovered_ != CaptionButton::kNone) {
    Rect r = ButtonRect(hovered_);
    // ButtonRect is in area coordinates; subtracting the area origin maps it into the bar's own
    // picture.
    r.x -= area_.x;
    r.y -= area_.y;
    p.Lighten(r, kHoverLighten);
  }
}

}  // namespace mizuto::ui
