// Finding, focusing, closing and pinging the windows of the program under test, in-process.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "support/x_display.h"

namespace mizuto::testing {

// A viewable window that the process names as its own (_NET_WM_PID).
std::optional<WindowId> FindViewableWindowOf(pid_t pid);
// A viewable window with exactly this title (_NET_WM_NAME, else WM_NAME).
std::optional<WindowId> FindViewableWindowNamed(const std::string& title);
// Whether the window still exists (viewable or not).
bool WindowExists(WindowId window);
// Gives the window the keyboard focus; true once the server has it there.
bool FocusWindow(WindowId window);
// Asks the window to close as its close button would (WM_DELETE_WINDOW).
bool RequestWindowClose(WindowId window);
// Puts the window above the others, so that clicks and pictures reach it (two programs).
bool RaiseWindow(WindowId window);
// Sends the window manager's ping (_NET_WM_PING) and waits for its answer: the window's event
// loop has then run and read everything sent to it before. False when the window does not
// take pings or no answer came in time.
bool WaitUntilResponsive(WindowId window, int timeout_ms);

}  // namespace mizuto::testing
