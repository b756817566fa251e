// Label painting: aligned single lines or wrapped blocks over a black shadow.
#include "ui/control_label.h"

namespace mizuto::ui {

namespace {

// The floor for shrink_to_fit, in points.
constexpr double kSmallestPoints = 6.0;

}  // namespace

TLabel::TLabel(std::string name, Rect bounds, std::string caption)
    : Control(std::move(name), bounds), caption_(std::move(caption)) {
  Publish("Caption", &caption_);
}

void TLabel::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate();
}

TextStyle TLabel::StyleOf(const FormLook& look) const {
  TextStyle style = look.font;
  // Any positive points value overrides the form's size. bold can add boldness to the form's font
  // but never remove it.
  if (points > 0) style.points = points;
  style.bold = style.bold || bold;
  return style;
}

TextStyle TLabel::FittedStyle(const FormLook& look) const {
  TextStyle style = StyleOf(look);
  // Wrapped captions are never shrunk.
  if (!shrink_to_fit || word_wrap) return style;
  // Half-point steps down to a size that stays legible; the shadow takes a pixel more.
  while (style.points > kSmallestPoints &&
         MeasureText(caption_, style).width + 1 > bounds().width) {
    style.points -= 0.5;
  }
  return style;
}

void TLabel::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  const TextStyle style = FittedStyle(context.look);
  // A disabled label always uses the disabled colour, whatever colour is set.
  const Colour ink = !enabled()    ? context.look.disabled_text
                     : colour != 0 ? colour
                                   : context.look.text;
  if (word_wrap) {
    // The black shadow goes first, one pixel right and down, and the ink is drawn over it.
    const Rect shadow{r.x + 1, r.y + 1, r.width, r.height};
    DrawWrappedText(context.target, shadow, caption_, style, kBlack, alignment);
    DrawWrappedText(context.target, r, caption_, style, ink, alignment);
    return;
  }
  const TextSize size = MeasureText(caption_, style);
  int x = r.x;
  // A caption wider than the label gets a negative offset when centred or right-aligned, so it
  // starts left of r.x.
  if (alignment == TextAlign::kCenter) x = r.x + (r.width - size.width) / 2;
  if (alignment == TextAlign::kRight) x = r.x + r.width - size.width;
  const Rect line{x, r.y, size.width + 1, size.height + 1};
  DrawText(context.target, line.x + 1, line.y + 1, caption_, style, kBlack);
  DrawText(context.target, line.x, line.y, caption_, style, ink);
}

void TLabel::MouseUp(const ControlPointer& /*pointer*/, bool /*pressed*/) {
  // on_click runs on every release; the pressed flag is ignored.
  if (on_click) on_click();
}

}  // namespace mizuto::ui
