// Showing and ending the window, the modal loop, and painting the window picture.
#include "ui/window_manager.h"

#include <algorithm>
#include <cmath>

#include "ui/code_page.h"
#include "ui/window_picture.h"
#include "ui/window_placement.h"

namespace mizuto::ui {

// The manager keeps references to host and random, so both must outlive it.
WindowManager::WindowManager(WindowHost& host, core::RandomGenerator& random)
    : host_(host), random_(random) {}

// Leaving the program ends the window silently: there is no game left to resume.
WindowManager::~WindowManager() = default;

void WindowManager::SetLook(const FormLook& look) {
  look_ = look;
  // Without a shown window only the look is stored; SetMP applies it later through SetLook(look_).
  if (!form_) return;
  // Controls are prepared before the background is built, so the first repaint sees the new look.
  for (const auto& control : form_->controls()) control->Prepare(look_);
  BuildBackground();
}

void WindowManager::BuildBackground() {
  // The picture is the form's client size plus the one-unit border on each side, at the fitting
  // scale: a 300 x 200 form gives 302 x 202 units.
  background_ = Picture(form_->client_width() + 2 * kWindowBorder,
                        form_->client_height() + 2 * kWindowBorder, window_scale_);
  // The form's own picture wins; the skin background is used only when PaintBackground returns
  // false.
  if (!form_->PaintBackground(background_, look_)) MakeWindowBackground(background_, look_.skin);
  dark_ = background_;
  // dark_ is a darkened copy of the finished background, handed to controls in every PaintContext.
  dark_.Darken(dark_.Bounds(), kWindowDarken);
  // DrawWindow compares this revision with the form's and rebuilds only when the form reports a
  // new background.
  background_revision_ = form_->background_revision();
  repaint_ = true;
}

void WindowManager::SetGeometry(const WindowGeometry& geometry) {
  // Only a change of client size or board rectangle counts; an equal geometry sent again does
  // nothing.
  const bool resized = geometry.client_width != geometry_.client_width ||
                       geometry.client_height != geometry_.client_height ||
                       !(geometry.board == geometry_.board);
  // The geometry is stored even without a window, so the next Place uses it.
  geometry_ = geometry;
  if (!form_ || !resized) return;
  const double before = window_scale_;
  Place();
  // A move alone needs no new pictures; they are rebuilt only when the fitting scale changed.
  if (window_scale_ != before) BuildBackground();
}

void WindowManager::SetScale(double scale) {
  // Scales below 1 are raised to 1, so 0.5 is treated as 1.
  scale = std::max(1.0, scale);
  if (scale == scale_) return;
  scale_ = scale;
  if (!form_) return;
  // Place must run first: BuildBackground sizes its pictures with the window_scale_ that Place
  // sets.
  Place();
  BuildBackground();
}

void WindowManager::Place() {
  window_scale_ = FittingScale(form_->client_width(), form_->client_height(), geometry_, scale_);
  // The window's pixels, as its pictures hold them.
  const auto pixels = [this](int form_units) {
    // The border is scaled with the form, then taken off again because PlaceWindow adds it back:
    // 300 units at scale 1.5 give 302 x 1.5 = 453, so 451 is passed and the window is 453 wide.
    return static_cast<int>(std::lround((form_units + 2 * kWindowBorder) * window_scale_)) -
           2 * kWindowBorder;
  };
  // The start screen has the board to itself; other windows leave the game's texts in view.
  const Rect keep_clear = kind_ == WindowKind::kExclusive ? host_.KeptClear() : Rect{};
  rect_ = PlaceWindow(pixels(form_->client_width()), pixels(form_->client_height()), geometry_,
                      keep_clear);
}

bool WindowManager::Contains(int x, int y) const {
  // The right and bottom edges are outside: x equal to rect_.x + rect_.width does not hit.
  return form_ && x >= rect_.x && y >= rect_.y && x < rect_.x + rect_.width &&
         y < rect_.y + rect_.height;
}

void WindowManager::SetMP(std::shared_ptr<Form> form, WindowKind kind, EndHandler on_end) {
  if (!form) {
    // A null form ends the shown window instead of showing anything.
    FSWEnd();
    return;
  }
  EndHandler replaced_end;
  if (form_) {
    const bool was_start_screen = kind_ == WindowKind::kStartScreen;
    // The old handler is taken before EndWindow clears on_end_, and runs only once the new window
    // is in place.
    replaced_end = std::move(on_end_);
    // Ending as a replacement leaves the game paused and keeps return_to_start_.
    EndWindow(true);
    // The replaced start screen comes back when the new window ends.
    if (was_start_screen) return_to_start_ = true;
  }
  // A new start screen is the one to come back to; nothing waits to bring it back again.
  if (kind == WindowKind::kStartScreen) return_to_start_ = false;
  form_ = std::move(form);
  kind_ = kind;
  on_end_ = std::move(on_end);
  // A new session tells a waiting SetModal loop that its window was replaced.
  ++session_;
  close_flag_ = false;
  // A reused form starts without the result of its last showing.
  form_->set_modal_result(ModalResult::kNone);
  Place();
  animation_.Start(random_.Random(2) == 0);
  SetLook(look_);
  for (const auto& control : form_->controls()) {
    if (control->Focus() == FocusKind::kText && control->visible()) {
      // Only the first visible text control gets focus.
      FocusEdit(control.get());
      break;
    }
  }
  if (form_->on_show) form_->on_show();
  // The first picture is painted at once, before the first frame.
  CheckChildControls();
  // This must follow kind_ being set, since FSWindow_Begin pauses or resumes by it.
  FSWindow_Begin();
  // The replaced window's handler gets kNone; form() already reports the new window.
  if (replaced_end) replaced_end(ModalResult::kNone);
}

void WindowManager::FSWindow_Begin() {
  // paused_ keeps the game from being paused twice when exclusive windows replace each other.
  if (kind_ == WindowKind::kExclusive && !paused_) {
    paused_ = true;
    host_.PauseForWindow();
  } else if (kind_ == WindowKind::kStartScreen && paused_) {
    paused_ = false;
    host_.ResumeAfterWindow();
  }
}

ModalResult WindowManager::SetModal(std::shared_ptr<Form> form, const Process& process) {
  // A null form returns kOk without showing anything.
  if (!form) return ModalResult::kOk;
  // keep holds the form, so its result can be read after the window has ended or been replaced.
  const std::shared_ptr<Form> keep = form;
  close_flag_ = false;
  SetMP(std::move(form));
  const std::uint64_t session = session_;
  // The outer loop's session is saved and restored, so nested modal loops each wait for their own
  // window.
  const std::uint64_t outer_wait = waited_session_;
  waited_session_ = session;
  // The loop stops when another SetMP changes session_, when CloseWith sets close_flag_, or when
  // process returns false.
  while (session_ == session && !close_flag_) {
    if (!process()) break;
  }
  waited_session_ = outer_wait;
  const ModalResult result = keep->modal_result();
  // Only this loop's own window is ended; a replaced one was already ended by SetMP.
  if (session_ == session && form_) FSWEnd();
  return result;
}

void WindowManager::FSWEnd() {
  if (!form_) return;
  // The handler is taken before EndWindow clears it and runs after the game resumed, so it may
  // show a new window.
  EndHandler end = std::move(on_end_);
  const ModalResult result = form_->modal_result();
  EndWindow(false);
  if (end) end(result);
}

void WindowManager::EndWindow(bool replacing) {
  // Keeps the form alive until the end of this call even when it was its last owner.
  const std::shared_ptr<Form> ending = std::move(form_);
  on_end_ = nullptr;
  close_flag_ = false;
  ForgetControls();
  background_ = Picture(1, 1);
  dark_ = Picture(1, 1);
  painted_ = Picture(1, 1);
  // A replacement stops here; the pause and the pending start screen carry over to the next
  // window.
  if (replacing) return;
  if (paused_) {
    paused_ = false;
    host_.ResumeAfterWindow();
  }
  if (return_to_start_) {
    return_to_start_ = false;
    // The start screen is requested only after the game was resumed.
    host_.ReturnToStartScreen();
  }
}

void WindowManager::ForgetControls() {
  // The raw control pointers belong to the ended form, so all are cleared here.
  edit_focus_ = nullptr;
  list_focus_ = nullptr;
  edit_focused_last_ = false;
  hovered_ = nullptr;
  pressed_ = nullptr;
  drag_active_ = false;
  blink_counter_ = 0;
  caret_on_ = true;
}

void WindowManager::CloseWith(ModalResult result) {
  if (!form_) return;
  form_->set_modal_result(result);
  // Only the result and a flag are set; the modal loop or FinishIfClosed ends the window.
  close_flag_ = true;
}

void WindowManager::FinishIfClosed() {
  // While a SetModal loop waits on this session, that loop ends the window itself.
  if (close_flag_ && form_ && waited_session_ != session_) FSWEnd();
}

std::string WindowManager::ClipboardText() {
  // Clipboard text arrives as UTF-8 and is converted to the charset of the look's font.
  return FromUtf8(host_.ClipboardText(), look_.font.charset);
}

void WindowManager::FocusEdit(Control* edit) {
  if (edit_focus_ == edit) {
    // Focusing the same field again only marks the edit as focused last; the caret keeps its
    // phase.
    edit_focused_last_ = edit != nullptr;
    return;
  }
  if (edit_focus_ != nullptr) edit_focus_->SetFocused(false);
  edit_focus_ = edit;
  edit_focused_last_ = edit != nullptr;
  if (edit != nullptr) edit->SetFocused(true);
  // A newly focused field shows its caret at once and starts a fresh blink count.
  blink_counter_ = 0;
  caret_on_ = true;
}

void WindowManager::SetListFocus(Control* list) {
  edit_focused_last_ = false;
  if (list_focus_ == list) return;
  if (list_focus_ != nullptr) list_focus_->SetFocused(false);
  list_focus_ = list;
  if (list != nullptr) list->SetFocused(true);
}

void WindowManager::CheckCursorBlink() {
  if (!form_ || edit_focus_ == nullptr) return;
  ++blink_counter_;
  // The caret is on for counts 0 to 9 and off for 10 to 19: ten 50 ms ticks each, so count 10
  // hides it.
  caret_on_ = blink_counter_ % 20 < 10;
}

void WindowManager::CheckChildControls() {
  if (!form_) return;
  const bool shadow = options_.cool_shadow;
  // With the shadow on, the picture grows kWindowShadow pixels right and down.
  const int extra = shadow ? kWindowShadow : 0;
  const int width = background_.width();
  const int height = background_.height();
  if (painted_.width() != width + extra || painted_.height() != height + extra ||
      painted_.scale() != background_.scale()) {
    painted_ = Picture(width + extra, height + extra, background_.scale());
  }
  // Every repaint starts from a cleared picture, so no earlier pixels stay in the shadow area.
  painted_.Clear(0);
  if (shadow) {
    for (const Rect& band : WindowShadowBands(width, height)) {
      painted_.FillRect(band, kWindowShadowColour);
    }
  }
  // The background goes over the shadow bands.
  painted_.Copy(background_, 0, 0);
  // Both offsets are kWindowBorder, so controls paint inside the black border.
  const PaintContext context{painted_,      background_, dark_,    kWindowBorder,
                             kWindowBorder, look_,       caret_on_};
  form_->PaintControls(context);
  painted_form_revision_ = form_->revision();
  painted_caret_ = caret_on_;
  painted_shadow_ = shadow;
  repaint_ = false;
  // A new revision makes the frame upload its texture again.
  ++frame_.revision;
}

bool WindowManager::NeedsRepaint() const {
  const bool caret_changed = edit_focus_ != nullptr && painted_caret_ != caret_on_;
  // form_ is dereferenced here, so FrameDue and DrawWindow check it first.
  return repaint_ || caret_changed || painted_form_revision_ != form_->revision() ||
         background_revision_ != form_->background_revision() ||
         painted_shadow_ != options_.cool_shadow;
}

bool WindowManager::Animating() const {
  return form_ && animation_.progress() < OpeningAnimation::kFull;
}

bool WindowManager::FrameDue() const {
  return form_ && (Animating() || NeedsRepaint());
}

const WindowFrame* WindowManager::DrawWindow(double frame_factor) {
  if (!form_) return nullptr;
  // The background is rebuilt before the repaint, because CheckChildControls copies background_.
  if (background_revision_ != form_->background_revision()) BuildBackground();
  if (NeedsRepaint()) CheckChildControls();
  animation_.Advance(frame_factor, options_.animate);
  // The frame is a member; the returned pointer stays valid until the manager changes it.
  frame_.picture = &painted_;
  frame_.x = rect_.x;
  // The opening offset is in units and is scaled and rounded: an offset of 10 at scale 1.5 moves
  // the window 15 pixels down.
  frame_.y = rect_.y + static_cast<int>(animation_.Offset() * window_scale_ + 0.5);
  frame_.opacity = animation_.Opacity();
  return &frame_;
}

}  // namespace mizuto::ui
