// A combo box: the chosen entry in a field, and a drop-down list that opens below it.
#pragma once

#include "ui/control.h"
#include "ui/control_list_box.h"

namespace mizuto::ui {

class TComboBox : public Control {
 public:
  TComboBox(std::string name, Rect bounds, std::vector<std::string> items = {});

  const std::vector<std::string>& items() const { return list_.items(); }
  void SetItems(std::vector<std::string> items);
  int item_index() const { return list_.item_index(); }
  void SetItemIndex(int index);
  // The chosen entry, empty when none.
  std::string text() const;

  bool dropped_down() const { return dropped_; }
  void DropDown();
  void CloseUp();
  // The drop-down list's rectangle in form coordinates.
  Rect ListBounds() const;
  // Rows the open list shows at most.
  int drop_down_rows = 8;

  // Runs when a new entry is chosen by the list or the keys.
  std::function<void()> on_change;

  void Paint(const PaintContext& context) const override;
  void PaintOverlay(const PaintContext& context) const override;
  void Prepare(const FormLook& look) override;
  bool Contains(int x, int y) const override;
  bool OverlayContains(int x, int y) const override { return InList(x, y); }
  FocusKind Focus() const override { return FocusKind::kNavigation; }
  void MouseDown(const ControlPointer& pointer) override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  void MouseMove(const ControlPointer& pointer, bool held) override;
  bool Wheel(int delta) override;
  bool KeyDown(const platform::KeyEvent& key, ControlServices& services) override;
  void SetFocused(bool focused) override;

 private:
  bool InList(int x, int y) const;
  void Chosen(int previous);

  TListBox list_;
  bool dropped_ = false;
  bool pressed_in_list_ = false;
  int index_at_press_ = -1;
  bool focused_ = false;
};

}  // namespace mizuto::ui
