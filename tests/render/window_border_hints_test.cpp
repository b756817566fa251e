// A borderless game window carries the hint that tells a window manager to leave it without a
// frame, even when no window manager runs yet: one started later must not add a title bar.
// gtest comes before the X headers, whose macros (None, Success) would rename its symbols.
#include <gtest/gtest.h>

#include <optional>

#include "platform/window.h"
#include "support/x_display.h"
// clang-format off
#include <SDL.h>
#include <SDL_syswm.h>
// clang-format on

namespace mizuto::testing {
namespace {

// The decorations field of the window's border hint; none when the window has no such hint.
std::optional<long> DecorationsHint(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  Display* display = TestDisplay();
  if (display == nullptr) return std::nullopt;
  // Asked without naming the hint: only a name the program made can be found.
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", True);
  if (hints == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const int status = XGetWindowProperty(display, info.info.x11.window, hints, 0, 5, False,
                                        AnyPropertyType, &type, &format, &count, &after, &data);
  std::optional<long> decorations;
  // Flags, functions, decorations, input mode, status; bit 1 of the flags marks decorations.
  if (status == Success && data != nullptr && format == 32 && count >= 3) {
    const auto* fields = reinterpret_cast<const long*>(data);
    if ((fields[0] & 2) != 0) decorations = fields[2];
  }
  if (data != nullptr) XFree(data);
  return decorations;
}

TEST(WindowBorderHintsTest, ABorderlessWindowTellsAnyWindowManagerToLeaveItBare) {
  struct Case {
    const char* name;
    bool created_borderless;
  };
  const Case cases[] = {{"created borderless", true}, {"made borderless later", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::WindowOptions options;
    options.title = "border hints";
    options.width = 160;
    options.height = 120;
    options.hidden = true;
    options.borderless = c.created_borderless;
    platform::Window window(options);
    ASSERT_TRUE(window.Ok()) << window.Error();
    if (!c.created_borderless) window.SetBordered(false);
    EXPECT_FALSE(window.Bordered());
    EXPECT_EQ(DecorationsHint(window.Native()), std::optional<long>(0));
  }
}

}  // namespace
}  // namespace mizuto::testing
