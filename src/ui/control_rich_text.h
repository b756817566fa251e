// A read-only text view of word-wrapped paragraphs, scrolled by pixels with keys and wheel.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/control.h"

namespace mizuto::ui {

class TRichView : public Control {
 public:
  TRichView(std::string name, Rect bounds, std::vector<std::string> lines = {});

  // One paragraph per entry, bytes in the form's code page.
  const std::vector<std::string>& lines() const { return lines_; }
  void SetLines(std::vector<std::string> lines);
  int scroll() const { return scroll_; }
  // Scrolls to a pixel offset, never past the top or the bottom.
  void SetScroll(int pixels);
  int PageHeight() const;

  void Paint(const PaintContext& context) const override;
  void Prepare(const FormLook& look) override;
  FocusKind Focus() const override { return FocusKind::kNavigation; }
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  bool Wheel(int delta) override;
  bool KeyDown(const platform::KeyEvent& key, ControlServices& services) override;

 private:
  void Measure();
  int MaxScroll() const { return std::max(0, content_height_ - PageHeight()); }

  std::vector<std::string> lines_;
  std::vector<int> heights_;
  int content_height_ = 0;
  int scroll_ = 0;
  TextStyle style_;
};

}  // namespace mizuto::ui
