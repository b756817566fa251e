// The one window shown inside the game surface: showing, the modal loop, ending, input
// routing to its controls, the caret blink and the picture drawn over the board each frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/random.h"
#include "platform/input_events.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/form_look.h"
#include "ui/interface_scale.h"
#include "ui/window_animation.h"
#include "ui/window_host.h"

namespace mizuto::ui {

// What the frame draws for the window: the picture (window and shadow, all its pixels) with its
// top-left corner at (x, y) in client pixels, at an opacity of 0..1. revision changes whenever
// the picture's pixels did, so the texture is uploaded only then.
struct WindowFrame {
  const Picture* picture = nullptr;
  std::uint64_t revision = 0;
  int x = 0;
  int y = 0;
  double opacity = 1;
};

class WindowManager final : private ControlServices {
 public:
  // One turn of the program's loop (handle pending events, draw one frame); false when the
  // program is ending and a modal loop must give up.
  using Process = std::function<bool()>;
  // Runs once when a window ends, with its modal result (kNone when it was replaced).
  using EndHandler = std::function<void(ModalResult)>;

  WindowManager(WindowHost& host, core::RandomGenerator& random);
  ~WindowManager() override;

  void SetLook(const FormLook& look);
  const FormLook& look() const { return look_; }
  void SetGeometry(const WindowGeometry& geometry);
  void SetOptions(const WindowOptions& options) { options_ = options; }
  // The interface scale (pixels to the unit) windows are shown at. A window too large for the
  // board area at that scale is shown smaller, down to one pixel to the unit.
  void SetScale(double scale);
  // The scale of the shown window.
  double window_scale() const { return window_scale_; }

  // Shows form as the window without waiting; on_end runs when it ends. A shown window is
  // ended first (a start screen replaced this way returns when the new window ends).
  void SetMP(std::shared_ptr<Form> form, WindowKind kind = WindowKind::kExclusive,
             EndHandler on_end = {});
  // Shows form and runs process until a button ends it; returns the form's modal result
  // (kOk for a missing form, kNone when the loop gave up or another window replaced it).
  ModalResult SetModal(std::shared_ptr<Form> form, const Process& process);
  // Ends the shown window.
  void FSWEnd();
  // A start screen is due while an exclusive window is shown: it comes when that window ends.
  void ReturnToStartScreenAfterWindow() {
    if (exclusive()) return_to_start_ = true;
  }

  bool shown() const { return form_ != nullptr; }
  // A window other than the start screen is shown.
  bool exclusive() const { return form_ != nullptr && kind_ == WindowKind::kExclusive; }
  bool start_screen_shown() const { return form_ != nullptr && kind_ == WindowKind::kStartScreen; }
  Form* form() const { return form_.get(); }
  // The window rectangle in client pixels (its position, without the opening offset).
  Rect rect() const { return rect_; }
  // A client point in the form's own coordinates, inside the window's border.
  Point ToForm(int x, int y) const;
  bool Contains(int x, int y) const;
  bool return_to_start_screen() const { return return_to_start_; }
  bool dragging() const { return drag_active_; }
  Control* focused_edit() const { return edit_focus_; }
  Control* focused_list() const { return list_focus_; }

  // Pointer routing; true when the event lay inside the shown window.
  bool CheckInterfaceInteraction(const platform::PointerEvent& event);
  bool CheckInterfaceMove(const platform::PointerEvent& event);
  bool CheckInterfaceInteraction2(const platform::PointerEvent& event);
  // The wheel goes to the list or text view under the pointer; true (taken) whenever a
  // window is shown.
  bool HandleMouseWheel(int delta, int x, int y);
  // Keys of the focused list, text view or edit field, then Enter and Esc for an exclusive
  // window; true when the window used the key.
  bool KeyDown(const platform::KeyEvent& event);
  // Typed UTF-8 text for the focused edit field; true when taken.
  bool TextInput(const std::string& utf8);
  // Presses the window's enabled button with this result; false when there is none.
  bool LookFor(ModalResult result);
  // Each 50 ms clock tick: the caret blinks every half second.
  void CheckCursorBlink();
  bool caret_on() const { return caret_on_; }

  // Each frame: advances the opening animation and repaints what changed; null without a
  // window.
  const WindowFrame* DrawWindow(double frame_factor);
  // The opening animation has not reached its end.
  bool Animating() const;
  // The next DrawWindow() would show something new: the animation runs, a control changed or
  // the caret blinked.
  bool FrameDue() const;

 private:
  // ControlServices
  void PlaySound(std::string_view name) override { host_.PlaySound(name); }
  std::string ClipboardText() override;
  void CloseWith(ModalResult result) override;
  void FocusEdit(Control* edit) override;

  void FSWindow_Begin();
  // The plain and darkened backgrounds of the shown form, from its picture or the skin.
  void BuildBackground();
  // Puts the window where it opens in the current geometry.
  void Place();
  void EndWindow(bool replacing);
  void CheckChildControls();
  void SetListFocus(Control* list);
  void ForgetControls();
  // Ends a window that a button closed, unless a modal loop waits for it.
  void FinishIfClosed();
  bool NeedsRepaint() const;
  ControlPointer PointerAt(int x, int y);
  Control* ControlUnder(int x, int y) const;

  WindowHost& host_;
  core::RandomGenerator& random_;
  FormLook look_;
  WindowGeometry geometry_;
  WindowOptions options_;
  double scale_ = 1;
  double window_scale_ = 1;

  std::shared_ptr<Form> form_;
  WindowKind kind_ = WindowKind::kExclusive;
  EndHandler on_end_;
  Rect rect_;
  std::uint64_t session_ = 0;
  std::uint64_t waited_session_ = 0;
  bool close_flag_ = false;
  bool return_to_start_ = false;
  bool paused_ = false;

  Control* edit_focus_ = nullptr;
  Control* list_focus_ = nullptr;
  bool edit_focused_last_ = false;
  Control* hovered_ = nullptr;
  Control* pressed_ = nullptr;
  bool drag_active_ = false;
  int drag_x_ = 0;
  int drag_y_ = 0;
  int blink_counter_ = 0;
  bool caret_on_ = true;

  OpeningAnimation animation_;
  Picture background_;
  Picture dark_;
  Picture painted_;
  std::uint64_t painted_form_revision_ = 0;
  std::uint64_t background_revision_ = 0;
  bool painted_caret_ = true;
  bool painted_shadow_ = false;
  bool repaint_ = true;
  WindowFrame frame_;
};

}  // namespace mizuto::ui
