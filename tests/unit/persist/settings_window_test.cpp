// Window placement at start, the late Maximize and the display warning.
#include "persist/settings_window.h"

#include <gtest/gtest.h>

namespace mizuto::persist {
namespace {

// Builds Settings with the windowed flag set, the saved rectangle copied field by field, and
// previous_res recording the screen width the rectangle was saved under.
Settings Windowed(WindowRect rect, int previous_res) {
  Settings s;
  s.flags[MenuFlag::kWindowed] = true;
  s.window.left = rect.left;
  s.window.top = rect.top;
  s.window.width = rect.width;
  s.window.height = rect.height;
  s.window.previous_res = previous_res;
  return s;
}

TEST(SettingsWindowTest, WindowPlayKeepsTheRectangleUntilTheScreenWidthChanges) {
  struct Case {
    WindowRect saved;
    int previous_res, screen_width, screen_height;
    WindowRect expected;
  };
  // Each row holds the saved rectangle, previous_res, the new screen size and the expected
  // rectangle. Row one keeps the rectangle because 1024 equals previous_res. Row two shows a width
  // change recentring the window at its saved size: (1024-640)/2 = 192 and (768-480)/2 = 144.
  const Case cases[] = {
      {{40, 30, 640, 480}, 1024, 1024, 768, {40, 30, 640, 480}},
      {{40, 30, 640, 480}, 1280, 1024, 768, {192, 144, 640, 480}},
      // Larger than the new screen: at the corner and cut to it.
      {{300, 200, 1200, 900}, 1600, 1024, 768, {0, 0, 1024, 768}},
  };
  for (const Case& c : cases) {
    const StartPlacement placement =
        PlaceWindowAtStart(Windowed(c.saved, c.previous_res), c.screen_width, c.screen_height);
    EXPECT_TRUE(placement.windowed);
    EXPECT_EQ(placement.rect, c.expected) << c.previous_res << " -> " << c.screen_width;
  }
}

TEST(SettingsWindowTest, AbsentMaximizeIsFalseAtPlacementAndTrueAfterTheDevice) {
  // A default Settings has no maximize value, so placement must not maximize yet while
  // MaximizeAfterDevice still does: the maximize is applied only once the device exists.
  Settings s;
  EXPECT_FALSE(PlaceWindowAtStart(s, 1024, 768).maximized);
  EXPECT_TRUE(MaximizeAfterDevice(s));
  s.window.maximize = false;
  EXPECT_FALSE(MaximizeAfterDevice(s));
  s.window.maximize = true;
  // An explicit true maximizes at placement and turns windowed off.
  const StartPlacement placement = PlaceWindowAtStart(s, 1024, 768);
  EXPECT_TRUE(placement.maximized);
  EXPECT_FALSE(placement.windowed);
}

TEST(SettingsWindowTest, DisplayWarningOnlyForSmallOrOddScreensAndOnlyOnce) {
  struct Case {
    int width, depth;
    bool go_3d, shown_before, expected;
  };
  // Rows are width, depth, go_3d, shown_before, expected. A width of 799 or a depth of 24 warns,
  // while 800x16 and 1024x32 do not. 3D mode and an earlier warning each suppress the warning in
  // the rows shown.
  const Case cases[] = {
      {1024, 32, false, false, false}, {800, 16, false, false, false},
      {799, 32, false, false, true},   {1024, 24, false, false, true},
      {1024, 8, true, false, false},   {640, 32, false, true, false},
  };
  for (const Case& c : cases) {
    Settings s;
    s.view3d.go_3d = c.go_3d;
    s.display.first_wrong_launch = c.shown_before;
    EXPECT_EQ(NeedsDisplayWarning(s, c.width, c.depth), c.expected)
        << c.width << "x" << c.depth << " 3D " << c.go_3d << " shown " << c.shown_before;
  }
}

}  // namespace
}  // namespace mizuto::persist
