// A list box: rows of text, one chosen, scrolled by keys, wheel and its slim scroll bar.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/control_button.h"

namespace mizuto::ui {

class TListBox : public Control {
 public:
  TListBox(std::string name, Rect bounds, std::vector<std::string> items = {});

  const std::vector<std::string>& items() const { return items_; }
  void SetItems(std::vector<std::string> items);
  // -1 when nothing is chosen.
  int item_index() const { return item_index_; }
  // Chooses an entry (clamped; -1 clears) and scrolls it into view.
  void SetItemIndex(int index);
  int top_index() const { return top_index_; }
  void SetTopIndex(int index);
  int row_height() const { return row_height_; }
  // Whole rows that fit.
  int VisibleRows() const;
  // The entry at a point in form coordinates, or -1.
  int ItemAt(int x, int y) const;
  bool focused() const { return focused_; }

  void Paint(const PaintContext& context) const override;
  void Prepare(const FormLook& look) override;
  FocusKind Focus() const override { return FocusKind::kNavigation; }
  void MouseDown(const ControlPointer& pointer) override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  void MouseMove(const ControlPointer& pointer, bool held) override;
  void DoubleClick(const ControlPointer& pointer) override;
  bool Wheel(int delta) override;
  bool KeyDown(const platform::KeyEvent& key, ControlServices& services) override;
  void SetFocused(bool focused) override;

 private:
  bool OnScrollBar(int x) const;
  int MaxTop() const;

  std::vector<std::string> items_;
  int item_index_ = -1;
  int top_index_ = 0;
  int row_height_ = 16;
  bool focused_ = false;
  bool tracking_ = false;
};

// A list of choices in a dialog: a double click on an entry chooses it at once, as the dialog's
// OK button would.
class TChoiceList final : public TListBox {
 public:
  TChoiceList(std::string name, Rect bounds, std::vector<std::string> items, TMizutoButton& ok)
      : TListBox(std::move(name), bounds, std::move(items)), ok_(ok) {}
  void DoubleClick(const ControlPointer& pointer) override;

 private:
  TMizutoButton& ok_;
};

}  // namespace mizuto::ui
