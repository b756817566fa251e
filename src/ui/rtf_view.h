// A read-only view of a rich-text document on a white page, scrolled by wheel, keys and a
// scroll bar (press pages, drag moves the thumb).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/control.h"
#include "ui/rtf_document.h"
#include "ui/rtf_layout.h"

namespace mizuto::ui {

class TRtfView : public Control {
 public:
  TRtfView(std::string name, Rect bounds);
  ~TRtfView() override;

  const RtfDocument& document() const { return document_; }
  // Shows a document from its top.
  void SetDocument(RtfDocument document);
  int scroll() const { return scroll_; }
  // Scrolls to a pixel offset, never past the top or the bottom.
  void SetScroll(int pixels);
  int MaxScroll() const;
  int PageHeight() const;
  int ContentHeight() const;
  // The scroll bar, in form coordinates; empty when everything fits.
  Rect ScrollBarRect() const;
  Rect ThumbRect() const;

  // A click on a link: its target.
  std::function<void(const std::string& target)> on_link;
  // The link under a point of the form; empty where there is none.
  std::string LinkAt(int x, int y) const;

  void Paint(const PaintContext& context) const override;
  FocusKind Focus() const override { return FocusKind::kNavigation; }
  void MouseDown(const ControlPointer& pointer) override;
  void MouseMove(const ControlPointer& pointer, bool held) override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  bool Wheel(int delta) override;
  bool KeyDown(const platform::KeyEvent& key, ControlServices& services) override;

 private:
  int TextWidth() const;
  // Lays the document out again when the width it was laid out for changed.
  const RtfLayout& Layout() const;

  RtfDocument document_;
  mutable std::unique_ptr<RtfLayout> layout_;
  int scroll_ = 0;
  int drag_offset_ = -1;  // pointer offset inside the thumb while dragging
};

}  // namespace mizuto::ui
