// The base of every control in a window: bounds, visibility, events and input hooks.
#pragma once

#include <functional>
#include <string>

#include "platform/input_events.h"
#include "ui/control_services.h"
#include "ui/form_component.h"
#include "ui/form_look.h"
#include "ui/picture.h"

namespace mizuto::ui {

class Form;

// Where a control paints: the window picture, its plain and darkened backgrounds at the same
// place, and the picture position of the form's client origin.
struct PaintContext {
  Picture& target;
  const Picture& background;
  const Picture& dark;
  int origin_x = 0;
  int origin_y = 0;
  const FormLook& look;
  // The caret's blink phase.
  bool caret_on = true;
  // A control rectangle (form coordinates) moved to picture coordinates.
  Rect Place(const Rect& r) const { return {r.x + origin_x, r.y + origin_y, r.width, r.height}; }
};

// A pointer event in form client coordinates.
struct ControlPointer {
  int x = 0;
  int y = 0;
  ControlServices& services;
};

// Which keys a control takes while it has the focus.
enum class FocusKind { kNone, kText, kNavigation };

class Control : public Component {
 public:
  Control(std::string name, Rect bounds);

  Rect bounds() const { return {left_, top_, width_, height_}; }
  void SetBounds(const Rect& r);
  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  Form* owner() const { return owner_; }

  std::function<void()> on_click;
  std::function<void()> on_mouse_up;
  std::function<void()> on_enter;
  std::function<void()> on_leave;
  std::function<void()> on_mouse_move;

  virtual void Paint(const PaintContext& context) const = 0;
  // Drawn after every control, above them (an open drop-down list).
  virtual void PaintOverlay(const PaintContext& /*context*/) const {}
  // The point (form coordinates) lies on the control.
  virtual bool Contains(int x, int y) const;
  // The point lies on what PaintOverlay draws; the pointer goes there before any control.
  virtual bool OverlayContains(int /*x*/, int /*y*/) const { return false; }
  // A press on it never starts a window drag.
  virtual bool Interactive() const { return true; }
  virtual FocusKind Focus() const { return FocusKind::kNone; }
  // Takes the window's font before the control is first painted or measured.
  virtual void Prepare(const FormLook& /*look*/) {}

  virtual void MouseDown(const ControlPointer& /*pointer*/) {}
  // A release over the control; pressed tells whether the press began on it.
  virtual void MouseUp(const ControlPointer& /*pointer*/, bool /*pressed*/) {}
  // A move over the control, or anywhere while the press that began on it is held.
  virtual void MouseMove(const ControlPointer& /*pointer*/, bool /*held*/) {}
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // The press that began on the control ended elsewhere.
  virtual void PressCancelled() {}
  virtual void DoubleClick(const ControlPointer& /*pointer*/) {}
  // Wheel notches (positive away from the player); true when taken.
  virtual bool Wheel(int /*delta*/) { return false; }
  // Keys while focused; true when used.
  virtual bool KeyDown(const platform::KeyEvent& /*key*/, ControlServices& /*services*/) {
    return false;
  }
  // Typed text in the form's code page while focused; true when used.
  virtual bool TextInput(std::string_view /*text*/) { return false; }
  // Focus gained or lost (the caret of an edit field, the frame of a list).
  virtual void SetFocused(bool /*focused*/) {}

 protected:
  // Asks the owning window for a repaint.
  void Invalidate() const;
  void PropertyChanged(std::string_view property) override;

 private:
  friend class Form;
  Form* owner_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace mizuto::ui
