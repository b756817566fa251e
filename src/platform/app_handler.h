// What the platform layer hands to the game: timer ticks, frames and window input.
#pragma once

#include <cstdint>
#include <string>

#include "platform/input_events.h"

namespace mizuto::platform {

class AppHandler {
 public:
  virtual ~AppHandler() = default;
  virtual void OnClockTick() = 0;  // on a 50 ms rhythm, while ClockRestMs() allows none skipped
  // How long from now the handler needs no clock tick: a still program sleeps through the beats
  // in between instead of waking twenty times a second. 0: the next beat.
  virtual std::uint32_t ClockRestMs() { return 0; }
  virtual void OnFrame() = 0;      // the frame timer, only while FrameDue()
  // A frame would differ from the one on screen. While nothing is due the loop sleeps until
  // the next event or clock tick instead of drawing the same picture again.
  virtual bool FrameDue() { return true; }
  // Another thread has news for the main thread (a sound buffer played out): PostWake().
  virtual void OnWake() {}
  virtual void OnPaint() {}  // the window needs its contents again
  // Minimised or unmapped (false), or on screen again (true).
  virtual void OnVisibilityChanged(bool /*visible*/) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnWheel(const WheelEvent&) {}
  virtual void OnKeyDown(const KeyEvent&) {}
  virtual void OnKeyUp(const KeyEvent&) {}
  virtual void OnTextInput(const std::string& /*utf8*/) {}
  virtual void OnFocusChanged(bool /*gained*/) {}
  virtual void OnResize(int /*width*/, int /*height*/) {}
  // The window's close button (and the desktop's close shortcut).
  virtual void OnCloseRequest() = 0;
  // The system asks the program to end (a termination signal): close at once, orderly.
  virtual void OnTerminate() { OnCloseRequest(); }
};

}  // namespace mizuto::platform
