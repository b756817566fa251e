/*
 * Finds the program's windows by walking the window tree from the root with an explicit stack,
 * testing each window against a predicate: its _NET_WM_PID property or its title, and whether it
 * is viewable. The other calls focus, raise, close or ping a window over the shared test
 * connection, give false or nothing when there is no display, and send their requests inside an
 * error trap. Pinging sends a numbered _NET_WM_PING message, then waits on the connection's socket
 * for the reply carrying that number.
 */
#include "support/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <chrono>
#include <functional>
#include <vector>

namespace mizuto::testing {

namespace {

Atom AtomNamed(Display* display, const char* name) {
  return XInternAtom(display, name, False);
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The first window below root, depth first, that the test accepts.
std::optional<WindowId> FindWindow(const std::function<bool(Display*, Window)>& accept) {
  Display* display = TestDisplay();
  if (!display) return std::nullopt;
  XErrorTrap trap(display);
  std::vector<Window> pending{DefaultRootWindow(display)};
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    // The root itself is never offered to the test.
    if (window != DefaultRootWindow(display) && accept(display, window)) return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // XQueryTree lists children bottom to top, so popping from the back visits the topmost sibling
    // first; a window that is gone fails here and its subtree is skipped.
    if (XQueryTree(display, window, &root, &parent, &children, &count) && children) {
      pending.insert(pending.end(), children, children + count);
      XFree(children);
    }
  }
  return std::nullopt;
}

std::optional<pid_t> WindowPid(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::optional<pid_t> pid;
  if (XGetWindowProperty(display, window, AtomNamed(display, "_NET_WM_PID"), 0, 1, False,
                         XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
      data && format == 32 && items == 1) {
    // Xlib returns format-32 property data as an array of long, whatever the width of long.
    pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

std::string WindowTitle(Display* display, Window window) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string title;
  // SDL's message box sets only the EWMH name.
  if (XGetWindowProperty(display, window, AtomNamed(display, "_NET_WM_NAME"), 0, 1024, False,
                         AtomNamed(display, "UTF8_STRING"), &type, &format, &items, &after,
                         &data) == Success &&
      data && format == 8) {
    // For format 8, items is the byte count; the request asks for at most 1024 four-byte units.
    title.assign(reinterpret_cast<const char*>(data), items);
  }
  if (data) XFree(data);
  // A missing or empty EWMH name falls back to WM_NAME.
  if (!title.empty()) return title;
  char* name = nullptr;
  if (XFetchName(display, window, &name) && name) {
    title = name;
    XFree(name);
  }
  return title;
}

bool TakesPings(Display* display, Window window) {
  Atom* protocols = nullptr;
  int count = 0;
  bool found = false;
  if (XGetWMProtocols(display, window, &protocols, &count) && protocols) {
    const Atom ping = AtomNamed(display, "_NET_WM_PING");
    for (int i = 0; i < count; ++i) found = found || protocols[i] == ping;
    XFree(protocols);
  }
  return found;
}

void SendProtocolMessage(Display* display, Window window, Atom protocol, long data1, long data2) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = AtomNamed(display, "WM_PROTOCOLS");
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(protocol);
  event.xclient.data.l[1] = data1;
  event.xclient.data.l[2] = data2;
  // With an empty event mask, the event goes to the client that created the window.
  XSendEvent(display, window, False, NoEventMask, &event);
}

}  // namespace

std::optional<WindowId> FindViewableWindowOf(pid_t pid) {
  return FindWindow([pid](Display* display, Window window) {
    // The PID test runs first, so the Viewable round trip is paid only for the program's own
    // windows.
    return WindowPid(display, window) == pid && Viewable(display, window);
  });
}

std::optional<WindowId> FindViewableWindowNamed(const std::string& title) {
  return FindWindow([&title](Display* display, Window window) {
    return WindowTitle(display, window) == title && Viewable(display, window);
  });
}

bool WindowExists(WindowId window) {
  Display* display = TestDisplay();
  if (!display) return false;
  XErrorTrap trap(display);
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && !trap.Failed();
}

bool FocusWindow(WindowId window) {
  Display* display = TestDisplay();
  if (!display) return false;
  XErrorTrap trap(display);
  // XSetInputFocus gets no reply; the sync in Failed brings out an error such as an unviewable
  // target, and the query below reads where the focus really went.
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  if (trap.Failed()) return false;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  return focus == window;
}

bool RaiseWindow(WindowId window) {
  Display* display = TestDisplay();
  if (!display) return false;
  XErrorTrap trap(display);
  XRaiseWindow(display, window);
  XSync(display, False);
  return !trap.Failed();
}

bool RequestWindowClose(WindowId window) {
  Display* display = TestDisplay();
  if (!display) return false;
  XErrorTrap trap(display);
  SendProtocolMessage(display, window, AtomNamed(display, "WM_DELETE_WINDOW"), CurrentTime, 0);
  return !trap.Failed();
}

bool WaitUntilResponsive(WindowId window, int timeout_ms) {
  Display* display = TestDisplay();
  if (!display) return false;
  const Window root = DefaultRootWindow(display);
  // Each ping carries its own number, so a late answer to an earlier one is not taken for it.
  static long last_ping = 0;
  // A process-wide counter: the first call sends 1 and the next sends 2, so a late reply carrying
  // 1 does not match in the second call.
  const long number = ++last_ping;
  {
    XErrorTrap trap(display);
    if (!TakesPings(display, window) || trap.Failed()) return false;
    // The answer goes to the root window, to whoever listens to its children.
    XSelectInput(display, root, SubstructureNotifyMask);
    SendProtocolMessage(display, window, AtomNamed(display, "_NET_WM_PING"), number,
                        static_cast<long>(window));
    if (trap.Failed()) return false;
  }
  const Atom protocols = AtomNamed(display, "WM_PROTOCOLS");
  const Atom ping = AtomNamed(display, "_NET_WM_PING");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (true) {
    // XPending flushes the outgoing ping and reads whatever has arrived; every other queued event
    // is dropped.
    while (XPending(display) > 0) {
      XEvent event{};
      XNextEvent(display, &event);
      if (event.type == ClientMessage && event.xclient.message_type == protocols &&
          static_cast<Atom>(event.xclient.data.l[0]) == ping && event.xclient.data.l[1] == number) {
        return true;
      }
    }
    // Recomputed on each pass: with 500 ms given and 480 left after the first drain, poll waits at
    // most 480 ms.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return false;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    // Poll wakes on any incoming data; its result is not checked because the loop drains the queue
    // and rechecks the deadline either way.
    poll(&connection, 1, static_cast<int>(left));
  }
}

}  // namespace mizuto::testing
