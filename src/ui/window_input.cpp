// Pointer, wheel and key routing to the controls of the shown window, and window dragging.
#include "platform/key_codes.h"
#include "ui/code_page.h"
#include "ui/control_button.h"
#include "ui/control_combo_box.h"
#include "ui/window_manager.h"
#include "ui/window_placement.h"

namespace mizuto::ui {

// Subtracts the window's corner, converts pixels to form units at window_scale_, then removes the
// border, so control coordinates start inside the frame.
Point WindowManager::ToForm(int x, int y) const {
  const auto units = [this](int pixels) {
    return UnitOfPixel(pixels, window_scale_) - kWindowBorder;
  };
  return {units(x - rect_.x), units(y - rect_.y)};
}

ControlPointer WindowManager::PointerAt(int x, int y) {
  const Point at = ToForm(x, y);
  return {at.x, at.y, *this};
}

// Points outside the window find no control even where form coordinates would match one.
Control* WindowManager::ControlUnder(int x, int y) const {
  if (!Contains(x, y)) return nullptr;
  const Point at = ToForm(x, y);
  return form_->ControlAt(at.x, at.y);
}

bool WindowManager::CheckInterfaceInteraction(const platform::PointerEvent& event) {
  // Without a form, or for other buttons, nothing is routed, and the result says only whether the
  // point lies on the window.
  if (!form_ || event.button != platform::MouseButton::kLeft) return Contains(event.x, event.y);
  // keep holds the form alive while control handlers run; comparing form_ with it later shows
  // whether the same form is still shown.
  const std::shared_ptr<Form> keep = form_;
  const ControlPointer pointer = PointerAt(event.x, event.y);
  Control* control = ControlUnder(event.x, event.y);
  // An open drop-down closes on a press anywhere but on its combo box.
  for (const auto& other : form_->controls()) {
    auto* combo = dynamic_cast<TComboBox*>(other.get());
    if (combo != nullptr && combo->dropped_down() && combo != control) {
      combo->CloseUp();
      SetListFocus(combo);
    }
  }
  if (!Contains(event.x, event.y)) return false;
  // A drag starts only when moving is allowed, below the toolbar line, and on the background or a
  // control that takes no input.
  drag_active_ = options_.allow_move && event.y >= geometry_.toolbar_bottom &&
                 (control == nullptr || !control->Interactive());
  drag_x_ = event.x;
  drag_y_ = event.y;
  if (control != nullptr) {
    pressed_ = control;
    if (control->Focus() == FocusKind::kNavigation) SetListFocus(control);
    control->MouseDown(pointer);
    // The double click goes only to a form that the MouseDown left in place.
    if (event.clicks >= 2 && form_ == keep) control->DoubleClick(pointer);
  }
  if (form_) form_->Invalidate();
  FinishIfClosed();
  return true;
}

bool WindowManager::CheckInterfaceMove(const platform::PointerEvent& event) {
  if (!form_) return false;
  const std::shared_ptr<Form> keep = form_;
  if (drag_active_) {
    Rect moved = rect_;
    moved.x += event.x - drag_x_;
    moved.y += event.y - drag_y_;
    moved = KeepReachable(moved, geometry_);
    // The pointer keeps its hold on the window even where the limits stop it.
    drag_x_ += moved.x - rect_.x;
    drag_y_ += moved.y - rect_.y;
    rect_ = moved;
  }
  Control* over = ControlUnder(event.x, event.y);
  // MouseLeave goes to the old control before MouseEnter reaches the new one.
  if (over != hovered_) {
    if (hovered_ != nullptr) hovered_->MouseLeave();
    hovered_ = over;
    if (over != nullptr) over->MouseEnter();
  }
  const ControlPointer pointer = PointerAt(event.x, event.y);
  // A pressed control gets every move, flagged true, even away from it; otherwise only the control
  // under the pointer gets one.
  if (pressed_ != nullptr) {
    pressed_->MouseMove(pointer, true);
  } else if (over != nullptr) {
    over->MouseMove(pointer, false);
  }
  return Contains(event.x, event.y);
}

bool WindowManager::CheckInterfaceInteraction2(const platform::PointerEvent& event) {
  if (!form_) return false;
  // Any button's release ends a drag.
  drag_active_ = false;
  const bool inside = Contains(event.x, event.y);
  if (event.button != platform::MouseButton::kLeft) return inside;
  const std::shared_ptr<Form> keep = form_;
  // The capture is cleared before handlers run, so moves they trigger no longer go to the old
  // control.
  Control* captured = pressed_;
  pressed_ = nullptr;
  Control* over = ControlUnder(event.x, event.y);
  const ControlPointer pointer = PointerAt(event.x, event.y);
  // The second argument tells whether the release lands on the control that was pressed.
  if (over != nullptr) over->MouseUp(pointer, over == captured);
  if (captured != nullptr && captured != over && form_ == keep) {
    // Lists keep the pointer while pressed, as lists do; buttons only drop their pressed look.
    if (captured->Focus() == FocusKind::kNavigation) {
      captured->MouseUp(pointer, true);
    } else {
      captured->PressCancelled();
    }
  }
  if (form_) form_->Invalidate();
  FinishIfClosed();
  return inside;
}

bool WindowManager::HandleMouseWheel(int delta, int x, int y) {
  if (!form_) return false;
  Control* control = ControlUnder(x, y);
  // Only navigation controls take the wheel. The result is true whenever a form is shown, with or
  // without a control.
  if (control != nullptr && control->Focus() == FocusKind::kNavigation) control->Wheel(delta);
  return true;
}

bool WindowManager::KeyDown(const platform::KeyEvent& event) {
  namespace vk = platform::vk;
  if (!form_) return false;
  const std::shared_ptr<Form> keep = form_;
  bool used = false;
  // The edit field clicked last keeps the keys it shares with a list (Home, End).
  if (edit_focus_ != nullptr && edit_focused_last_) used = edit_focus_->KeyDown(event, *this);
  if (!used && list_focus_ != nullptr) used = list_focus_->KeyDown(event, *this);
  if (!used && edit_focus_ != nullptr && !edit_focused_last_) {
    used = edit_focus_->KeyDown(event, *this);
  }
  if (used) {
    // A used key restarts the caret blink so the caret shows at once.
    blink_counter_ = 0;
    caret_on_ = true;
  }
  if (!used && exclusive()) {
    if (event.key == vk::kReturn) {
      const ModalResult chosen = form_->enter_result();
      // Enter presses the form's chosen result, or without one OK, then Yes.
      used = chosen != ModalResult::kNone ? LookFor(chosen)
                                          : LookFor(ModalResult::kOk) || LookFor(ModalResult::kYes);
    } else if (event.key == vk::kEscape && !event.modifiers.alt) {
      // Esc backs out: it never presses a button that acts (Yes, Abort, Ignore, Retry).
      for (const ModalResult result : {ModalResult::kCancel, ModalResult::kNo, ModalResult::kOk}) {
        // Tried in the order Cancel, No, OK; the first visible, enabled match wins. Alt+Esc is
        // left unused.
        if (LookFor(result)) {
          used = true;
          break;
        }
      }
    }
  }
  FinishIfClosed();
  return used;
}

bool WindowManager::TextInput(const std::string& utf8) {
  if (!form_ || edit_focus_ == nullptr) return false;
  blink_counter_ = 0;
  caret_on_ = true;
  // The text goes to the edit field converted from UTF-8 to the font's charset.
  return edit_focus_->TextInput(FromUtf8(utf8, look_.font.charset));
}

bool WindowManager::LookFor(ModalResult result) {
  if (!form_) return false;
  const std::shared_ptr<Form> keep = form_;
  for (const auto& control : form_->controls()) {
    auto* button = dynamic_cast<TMizutoButton*>(control.get());
    // The first visible, enabled button with this result is clicked after the button sound plays;
    // hidden or greyed matches are passed over.
    if (button != nullptr && button->visible() && button->enabled() &&
        button->modal_result() == result) {
      host_.PlaySound("button");
      button->Click(*this);
      FinishIfClosed();
      return true;
    }
  }
  return false;
}

}  // namespace mizuto::ui
