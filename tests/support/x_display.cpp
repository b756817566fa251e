/*
 * Shares one X connection opened on first use, and counts X errors in a file-wide counter that
 * each trap compares with the count it saw at construction.
 */
#include "support/x_display.h"

namespace mizuto::testing {

namespace {

int error_count = 0;

int CountError(Display* /*display*/, XErrorEvent* /*event*/) {
  ++error_count;
  return 0;
}

}  // namespace

Display* TestDisplay() {
  static Display* const display = XOpenDisplay(nullptr);
  return display;
}

XErrorTrap::XErrorTrap(Display* display)
    : display_(display), previous_(XSetErrorHandler(CountError)), errors_before_(error_count) {}

XErrorTrap::~XErrorTrap() {
  // Syncing first lets pending errors reach this counter, not the restored handler.
  if (display_) XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorTrap::Failed() {
  if (display_) XSync(display_, False);
  return error_count != errors_before_;
}

}  // namespace mizuto::testing
