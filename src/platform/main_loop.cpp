// Every callback runs on this thread; the frame thread only posts a wake-up event.
#include "platform/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/sdl_keys.h"

namespace mizuto::platform {

namespace {

// Reads the keyboard state at the moment of dispatch, not of the event; either left or right key
// counts.
Modifiers CurrentModifiers() {
  const SDL_Keymod mod = SDL_GetModState();
  return Modifiers{(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

MouseButton ButtonFromSdl(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::kLeft;
    case SDL_BUTTON_RIGHT:
      return MouseButton::kRight;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::kMiddle;
    default:
      return MouseButton::kNone;
  }
}

// Signed distance from a to b on the wrapping 32-bit tick counter.
int32_t TicksUntil(uint32_t now, uint32_t target) {
  // Unsigned subtraction read as signed survives wrap-around: now 0xFFFFFFF0 and target 0x10 give
  // 32.
  return static_cast<int32_t>(target - now);
}

}  // namespace

namespace {
// Shared by every loop and by PostWake on any thread; 0 until the first loop registers the type,
// which later loops reuse.
std::atomic<std::uint32_t> wake_event{0};
std::atomic<bool> wake_pending{false};
}  // namespace

// At most one wake event waits in the queue: later posts return until Dispatch clears the flag,
// and a failed push clears it so the next post tries again.
void PostWake() {
  const std::uint32_t type = wake_event.load();
  if (type == 0 || wake_pending.exchange(true)) return;
  SDL_Event event{};
  event.type = type;
  if (SDL_PushEvent(&event) != 1) wake_pending = false;
}

// Ticks stay on the grid of beats counted from last_tick, a rest rounded up to whole beats. With a
// 50 ms beat, last 1000, now 1030 and rest 120: wanted is 30 + 120 = 150, three beats, so 1150;
// with rest 0 it is 1050 even when now is past it.
std::uint32_t NextTickAt(std::uint32_t last_tick, std::uint32_t now, std::uint32_t rest_ms) {
  constexpr std::int64_t kBeat = MainLoop::kClockIntervalMs;
  // Without a rest the next beat is due even when it has passed (a late wake-up).
  const std::int64_t wanted =
      rest_ms == 0
          ? kBeat
          : std::max<std::int64_t>(kBeat, std::int64_t{TicksUntil(last_tick, now)} + rest_ms);
  const std::int64_t beats = (wanted + kBeat - 1) / kBeat;
  return last_tick + static_cast<std::uint32_t>(beats * kBeat);
}

// An overdue tick gives a negative distance, clamped to 0 so the loop only polls.
int LoopWaitMs(bool draw_now, bool clock_on, std::int32_t ms_until_clock) {
  if (draw_now) return 0;
  if (!clock_on) return kLongestWaitMs;
  return std::clamp<int>(ms_until_clock, 0, kLongestWaitMs);
}

MainLoop::MainLoop(const Clock& clock, AppHandler& handler) : clock_(clock), handler_(handler) {
  // Closing the window is the game's own close request (a game ends first); a quit event then
  // means only a termination signal.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (!SDL_WasInit(SDL_INIT_EVENTS)) SDL_InitSubSystem(SDL_INIT_EVENTS);
  frame_event_ = SDL_RegisterEvents(1);
  if (wake_event.load() == 0) wake_event = SDL_RegisterEvents(1);
}

MainLoop::~MainLoop() {
  StopFrameThread();
}

// Turning the clock on restarts its rhythm from now, so the time it was off is not fired as
// overdue ticks; turning it on while already on keeps the rhythm.
void MainLoop::EnableClock(bool on) {
  if (on && !clock_on_) last_clock_ms_ = clock_.TickCount();
  clock_on_ = on;
}

// The thread is stopped on every call, so a change of mode or turning frames off never leaves an
// old thread posting.
void MainLoop::EnableFrameTimer(bool on, FrameTimerMode mode) {
  StopFrameThread();
  frames_on_ = on;
  frame_mode_ = mode;
  if (on && mode == FrameTimerMode::kThreaded) StartFrameThread();
}

void MainLoop::Quit(int exit_code) {
  exit_code_ = exit_code;
  quit_ = true;
}

// The thread sleeps on the condition until frames are wanted, then waits one interval before each
// post, so frame events come at most once per interval for as long as frames stay wanted.
void MainLoop::StartFrameThread() {
  frame_thread_stop_ = false;
  frame_thread_ = std::thread([this] {
    while (!frame_thread_stop_) {
      {
        std::unique_lock lock(frame_wanted_mutex_);
        frame_wanted_changed_.wait(lock, [this] { return frame_wanted_ || frame_thread_stop_; });
      }
      if (frame_thread_stop_) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(kThreadedFrameIntervalMs));
      // One wake-up at a time: a slow frame must not pile up events behind it.
      if (!frame_pending_.exchange(true)) {
        SDL_Event event{};
        event.type = frame_event_;
        SDL_PushEvent(&event);
      }
    }
  });
}

// The flag is set under the mutex so the thread cannot test it and then miss the notify; clearing
// frame_pending_ lets a new thread post even if a frame event is still unread.
void MainLoop::StopFrameThread() {
  if (frame_thread_.joinable()) {
    {
      std::lock_guard lock(frame_wanted_mutex_);
      frame_thread_stop_ = true;
    }
    frame_wanted_changed_.notify_all();
    frame_thread_.join();
  }
  frame_pending_ = false;
}

void MainLoop::WantThreadedFrames(bool wanted) {
  {
    std::lock_guard lock(frame_wanted_mutex_);
    if (frame_wanted_ == wanted) return;
    frame_wanted_ = wanted;
  }
  frame_wanted_changed_.notify_all();
}

// Fires at most one tick per call. With a 50 ms beat, due 1050 and now 1060 keep the grid at 1050;
// now 1400 is a 350 ms stall, so beats count on from 1400 and the missed ones are dropped.
void MainLoop::FireClockIfDue() {
  if (!clock_on_) return;
  const uint32_t now = clock_.TickCount();
  const uint32_t due = NextTickAt(last_clock_ms_, now, handler_.ClockRestMs());
  if (TicksUntil(now, due) > 0) return;
  handler_.OnClockTick();
  // After a long stall (a modal box, a debugger) resume the rhythm instead of catching up.
  last_clock_ms_ = TicksUntil(due, now) >= static_cast<int32_t>(kClockIntervalMs) ? now : due;
}

int MainLoop::Run() {
  while (RunOnce()) {
  }
  return exit_code_;
}

// Zero interval means no limit; otherwise zero or negative once the interval since the last frame
// has passed.
int32_t MainLoop::MsUntilFrameAllowed() const {
  if (frame_interval_ms_ == 0) return 0;
  return TicksUntil(clock_.TickCount(), last_frame_ms_ + frame_interval_ms_);
}

void MainLoop::DrawFrame() {
  last_frame_ms_ = clock_.TickCount();
  handler_.OnFrame();
}

// One round: tell the frame thread whether frames are wanted, wait for the first event up to the
// computed time, drain the queue, fire the clock, then in idle mode draw a frame if due and
// allowed.
bool MainLoop::RunOnce() {
  const bool idle_timer = frame_mode_ == FrameTimerMode::kIdle;
  const bool due = frames_on_ && handler_.FrameDue();
  if (!idle_timer) WantThreadedFrames(due);
  const uint32_t now = clock_.TickCount();
  const int32_t until_frame = due && idle_timer ? MsUntilFrameAllowed() : 0;
  int wait_ms =
      LoopWaitMs(due && idle_timer && until_frame <= 0, clock_on_,
                 TicksUntil(now, NextTickAt(last_clock_ms_, now, handler_.ClockRestMs())));
  // A due frame held back by the interval shortens the wait: 7 ms left on the frame and 30 on the
  // clock wait 7.
  if (until_frame > 0) wait_ms = std::min<int>(wait_ms, until_frame);
  SDL_Event event;
  bool have_event =
      wait_ms == 0 ? SDL_PollEvent(&event) != 0 : SDL_WaitEventTimeout(&event, wait_ms) != 0;
  while (have_event && !quit_) {
    Dispatch(&event);
    have_event = SDL_PollEvent(&event) != 0;
  }
  if (quit_) return false;
  FireClockIfDue();
  // The events and the tick just handled may have made a frame due.
  if (!quit_ && frames_on_ && idle_timer && handler_.FrameDue() && MsUntilFrameAllowed() <= 0) {
    DrawFrame();
  }
  return !quit_;
}

// The wake and frame types are registered at run time, so they are compared before the switch on
// SDL's fixed types.
void MainLoop::Dispatch(const void* sdl_event) {
  const SDL_Event& event = *static_cast<const SDL_Event*>(sdl_event);
  if (event.type == wake_event.load()) {
    wake_pending = false;
    handler_.OnWake();
    return;
  }
  if (event.type == frame_event_) {
    frame_pending_ = false;
    // A threaded frame event is only a prompt; FrameDue and the interval are checked again when it
    // arrives.
    if (frames_on_ && handler_.FrameDue() && MsUntilFrameAllowed() <= 0) DrawFrame();
    return;
  }
  switch (event.type) {
    case SDL_QUIT:
      handler_.OnTerminate();
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          handler_.OnCloseRequest();
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          handler_.OnFocusChanged(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          handler_.OnFocusChanged(false);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          handler_.OnResize(event.window.data1, event.window.data2);
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          handler_.OnVisibilityChanged(true);
          handler_.OnPaint();
          break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
          handler_.OnVisibilityChanged(false);
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          handler_.OnVisibilityChanged(true);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      PointerEvent pointer{event.button.x, event.button.y, ButtonFromSdl(event.button.button),
                           event.button.clicks, CurrentModifiers()};
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        handler_.OnPointerDown(pointer);
      } else {
        handler_.OnPointerUp(pointer);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      MouseButton held = MouseButton::kNone;
      // With several buttons held, left wins over right and right over middle; motion carries no
      // click count.
      if (event.motion.state & SDL_BUTTON_LMASK)
        held = MouseButton::kLeft;
      else if (event.motion.state & SDL_BUTTON_RMASK)
        held = MouseButton::kRight;
      else if (event.motion.state & SDL_BUTTON_MMASK)
        held = MouseButton::kMiddle;
      handler_.OnPointerMove(
          PointerEvent{event.motion.x, event.motion.y, held, 0, CurrentModifiers()});
      break;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0;
      int y = 0;
      // The position comes from the current mouse state; a flipped wheel is negated so one step
      // away from the player gives 120.
      SDL_GetMouseState(&x, &y);
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      handler_.OnWheel(WheelEvent{x, y, notches * 120, CurrentModifiers()});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyEvent key{VirtualKeyFromSdl(event.key.keysym.sym), CurrentModifiers(),
                   event.key.repeat != 0};
      // Keys without a virtual key code are dropped.
      if (key.key == 0) break;
      if (event.type == SDL_KEYDOWN) {
        handler_.OnKeyDown(key);
      } else {
        handler_.OnKeyUp(key);
      }
      break;
    }
    case SDL_TEXTINPUT:
      handler_.OnTextInput(event.text.text);
      break;
    default:
      break;
  }
}

}  // namespace mizuto::platform
