// TumEdit: a one-line edit field with a caret, a maximum length and clipboard paste.
#pragma once

#include <cstddef>

#include "ui/control.h"

namespace mizuto::ui {

class TumEdit : public Control {
 public:
  // max_length 0 means no limit.
  TumEdit(std::string name, Rect bounds, std::string text = {}, int max_length = 0);

  // Bytes in the form's code page.
  const std::string& text() const { return text_; }
  // Sets the text (cut to the maximum length) and puts the caret at its end.
  void SetText(std::string text);
  // Marks the whole text as chosen: the next typed character, Backspace or Delete replaces
  // it, a caret move or a click keeps it. A proposed name is typed over at once.
  void SelectAll();
  bool all_selected() const { return all_selected_; }
  int max_length() const { return max_length_; }
  // Runs after typing, deleting or pasting changed the text (not after SetText).
  std::function<void()> on_change;
  std::size_t caret() const { return caret_; }
  bool focused() const { return focused_; }

  void Paint(const PaintContext& context) const override;
  FocusKind Focus() const override { return FocusKind::kText; }
  void MouseDown(const ControlPointer& pointer) override;
  void MouseUp(const ControlPointer& pointer, bool pressed) override;
  bool KeyDown(const platform::KeyEvent& key, ControlServices& services) override;
  bool TextInput(std::string_view text) override;
  void SetFocused(bool focused) override;
  void Prepare(const FormLook& look) override { style_ = look.font; }

 private:
  std::size_t Room() const;
  void Insert(std::string_view bytes);
  // Typing over a chosen text starts from an empty field.
  void ReplaceSelection();
  // Caret position nearest to x pixels from the start of the text.
  std::size_t CaretAt(int x) const;

  std::string text_;
  int max_length_;
  std::size_t caret_ = 0;
  bool all_selected_ = false;
  bool focused_ = false;
  TextStyle style_;
};

}  // namespace mizuto::ui
