// TMizutoButton: a push button with hover and pressed looks, a click sound and a modal result.
#pragma once

#include "ui/control.h"
#include "ui/form_modal_result.h"

namespace mizuto::ui {

// The small glyph beside the caption: a tick for OK-like buttons, a cross for Cancel-like ones.
enum class ButtonGlyph { kNone, kOk, kCancel };

class TMizutoButton : public Control {
 public:
  TMizutoButton(std::string name, Rect bounds, std::string caption,
                ModalResult result = ModalResult::kNone, ButtonGlyph glyph = ButtonGlyph::kNone);

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string caption);
  ModalResult modal_result() const { return modal_result_; }
  ButtonGlyph glyph() const { return glyph_; }
  // Captions are bold unless a narrow button needs the room.
  bool bold_caption = true;
  // A caption that would touch the button's edges is drawn smaller until it keeps a margin
  // (translations of narrow buttons run longer than their English).
  bool fit_caption = false;
  // The style the caption is drawn in with this look.
  TextStyle CaptionStyle(const FormLook& look) const;
  // Room for the caption inside the face when it must fit, in pixels.
  int CaptionRoom() const;
  // A small picture left of the caption; black is transparent.
  void SetIcon(Picture icon);
  // The help text of the form definition (shown by forms that have a place for it).
  const std::string& hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }
  bool hovered() const { return hovered_; }
  bool pressed() const { return pressed_; }

  // A press by key or by LookFor: the click event, then the window ends with the modal result.
  void Click(ControlServices& services);
  // When set, asked after the click event: false keeps the window open (a file dialog's OK
  // that opens a folder instead of choosing a file).
  std::function<bool()> ends_window;

  void Paint(const PaintContext& context) const override;
  void MouseDown(const ControlPointer& pointer) override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void PressCancelled() override;

 private:
  // Room the icon or glyph takes left of the caption.
  int GlyphRoom() const;

  std::string caption_;
  std::string hint_;
  Picture icon_;
  ModalResult modal_result_;
  ButtonGlyph glyph_;
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace mizuto::ui
