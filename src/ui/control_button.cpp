// Button looks (normal, hover, pressed, disabled) and its press, release and click.
#include "ui/control_button.h"

#include <cairo.h>

#include <memory>

#include "ui/bar_look.h"
#include "ui/control_paint.h"

namespace mizuto::ui {

namespace {

// The tick or cross is a 10-pixel square, with 6 pixels between it (or an icon) and the caption.
constexpr int kGlyphSize = 10;
constexpr int kGlyphGap = 6;
// A fitted caption keeps this much from the face's edges on each side.
constexpr int kFitMargin = 3;
// Fitting stops at this size, so a very long caption can still overrun its room.
constexpr double kSmallestPoints = 6.0;

// Lets the unique_ptr destroy the cairo context on every exit from PaintGlyph.
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void PaintGlyph(Picture& target, int x, int cy, ButtonGlyph glyph, bool enabled) {
  std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(target.surface()));
  cairo_t* c = cr.get();
  cairo_set_line_width(c, 2.2);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  // Pass 0 strokes the shape in black, one pixel down and right, as a shadow. Pass 1 strokes it in
  // place: grey when disabled, green for a tick, red for a cross.
  for (int pass = 0; pass < 2; ++pass) {
    const double d = pass == 0 ? 1 : 0;
    if (pass == 0) {
      cairo_set_source_rgb(c, 0, 0, 0);
    } else if (!enabled) {
      cairo_set_source_rgb(c, 0.6, 0.6, 0.6);
    } else if (glyph == ButtonGlyph::kOk) {
      cairo_set_source_rgb(c, 0.45, 0.9, 0.45);
    } else {
      cairo_set_source_rgb(c, 1.0, 0.45, 0.45);
    }
    // The glyph square is centred vertically on cy.
    const double top = cy - kGlyphSize / 2.0 + d;
    if (glyph == ButtonGlyph::kOk) {
      cairo_move_to(c, x + d, top + kGlyphSize * 0.55);
      cairo_line_to(c, x + kGlyphSize * 0.38 + d, top + kGlyphSize);
      cairo_line_to(c, x + kGlyphSize + d, top);
    } else {
      // The cross's two strokes are inset one pixel from the glyph square.
      cairo_move_to(c, x + d + 1, top + 1);
      cairo_line_to(c, x + kGlyphSize + d - 1, top + kGlyphSize - 1);
      cairo_move_to(c, x + kGlyphSize + d - 1, top + 1);
      cairo_line_to(c, x + d + 1, top + kGlyphSize - 1);
    }
    cairo_stroke(c);
  }
}

}  // namespace

TMizutoButton::TMizutoButton(std::string name, Rect bounds, std::string caption, ModalResult result,
                             ButtonGlyph glyph)
    : Control(std::move(name), bounds),
      caption_(std::move(caption)),
      modal_result_(result),
      glyph_(glyph) {
  // Caption and hint are published so they can be set by property name.
  Publish("Caption", &caption_);
  Publish("Hint", &hint_);
}

void TMizutoButton::SetIcon(Picture icon) {
  icon_ = std::move(icon);
  Invalidate();
}

void TMizutoButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Invalidate();
}

// A disabled button does nothing. Otherwise on_click always runs; a button without a modal result
// stops there, and ends_window may still keep the window open before it closes with the result.
void TMizutoButton::Click(ControlServices& services) {
  if (!enabled()) return;
  if (on_click) on_click();
  if (modal_result_ == ModalResult::kNone) return;
  if (ends_window && !ends_window()) return;
  services.CloseWith(modal_result_);
}

// An icon takes the place of the glyph. Either way the room includes the gap before the caption.
int TMizutoButton::GlyphRoom() const {
  if (!icon_.empty()) return icon_.width() + kGlyphGap;
  return glyph_ == ButtonGlyph::kNone ? 0 : kGlyphSize + kGlyphGap;
}

int TMizutoButton::CaptionRoom() const {
  // The face is a pixel inside the black outline on each side.
  return bounds().width - 2 - 2 * kFitMargin - GlyphRoom();
}

TextStyle TMizutoButton::CaptionStyle(const FormLook& look) const {
  TextStyle style = look.font;
  style.bold = bold_caption;
  if (!fit_caption) return style;
  const int room = CaptionRoom();
  // The caption shrinks half a point at a time until its measured width fits CaptionRoom or it
  // reaches 6 points.
  while (style.points > kSmallestPoints && MeasureText(caption_, style).width > room) {
    style.points -= 0.5;
  }
  return style;
}

void TMizutoButton::Paint(const PaintContext& context) const {
  const Rect r = context.Place(bounds());
  // The pressed look shows only while the pointer is over the button, so dragging off a held press
  // draws it raised again.
  const bool down = pressed_ && hovered_ && enabled();
  context.target.Copy(context.dark, r, r.x, r.y);
  const Rect face{r.x + 1, r.y + 1, r.width - 2, r.height - 2};
  if (down) {
    context.target.Darken(face, 30);
  } else {
    // Hovering lightens the face by 70 instead of 35, but only on an enabled button.
    context.target.Lighten(face, hovered_ && enabled() ? 70 : 35);
  }
  context.target.FrameRect(r, kBlack);
  ButtonFrame(context.target, face, down);

  const TextStyle style = CaptionStyle(context.look);
  const Colour colour = enabled() ? context.look.text : context.look.disabled_text;
  const int shift = down ? 1 : 0;
  const TextSize size = MeasureText(caption_, style);
  const int glyph_room = GlyphRoom();
  // Centres the glyph and caption as one block in the face. The pressed look moves everything one
  // pixel right and down.
  const int left = face.x + (face.width - size.width - glyph_room) / 2 + shift;
  if (!icon_.empty()) {
    context.target.CopyTransparent(icon_, icon_.Bounds(), left,
                                   face.y + (face.height - icon_.height()) / 2 + shift, kBlack);
  } else if (glyph_ != ButtonGlyph::kNone) {
    PaintGlyph(context.target, left, face.y + face.height / 2 + shift, glyph_, enabled());
  }
  // The text rectangle runs from after the glyph to the face's right edge. Left alignment keeps
  // the block centred as computed.
  const Rect text_rect{left + glyph_room, face.y + shift, face.x + face.width - left - glyph_room,
                       face.height};
  PaintCaption(context.target, text_rect, caption_, style, colour, TextAlign::kLeft);
}

void TMizutoButton::MouseDown(const ControlPointer& pointer) {
  // A disabled button neither plays the sound nor takes the pressed look.
  if (!enabled()) return;
  pressed_ = true;
  pointer.services.PlaySound("button");
  Invalidate();
}

void TMizutoButton::MouseUp(const ControlPointer& pointer, bool pressed) {
  const bool was_pressed = pressed_;
  // The pressed state is cleared and repainted before any check, so every release restores the
  // raised look.
  pressed_ = false;
  Invalidate();
  // A click needs the press to have begun on this button and to still be remembered here;
  // PressCancelled clears the latter.
  if (!enabled() || !pressed || !was_pressed) return;
  // on_mouse_up runs before Click, and so before on_click.
  if (on_mouse_up) on_mouse_up();
  Click(pointer.services);
}

void TMizutoButton::MouseEnter() {
  hovered_ = true;
  Invalidate();
  if (on_enter) on_enter();
}

void TMizutoButton::MouseLeave() {
  hovered_ = false;
  Invalidate();
  if (on_leave) on_leave();
}

void TMizutoButton::PressCancelled() {
  // A press that ended elsewhere only clears the pressed look; no click follows.
  pressed_ = false;
  Invalidate();
}

}  // namespace mizuto::ui
