// The test process's own connection to the X display of the program under test, so that
// windows are found, photographed and closed without starting other programs.
#pragma once

#include <X11/Xlib.h>

namespace mizuto::testing {

// An X window id.
using WindowId = unsigned long;

// The connection to $DISPLAY, opened on first use and kept for the whole test run; null when
// there is no display.
Display* TestDisplay();

// Counts the X errors of the requests made while it lives: windows of the program can vanish
// between two requests, which must not end the test process.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display);
  ~XErrorTrap();
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  // Waits for the replies of every request made so far; true when one of them failed.
  bool Failed();

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
  int errors_before_;
};

}  // namespace mizuto::testing
