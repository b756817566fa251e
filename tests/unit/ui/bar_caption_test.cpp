// The caption bar's button hit rectangles, hover and window title.
#include <gtest/gtest.h>

#include "ui/caption_bar.h"

namespace mizuto::ui {
namespace {

// With an 800-wide, 18-high bar, the tested edges are: minimize x 741..758, maximize 759..776,
// none at 778 and close at 780..799, all for y 0..17. Both x 740 and y 18 fall outside every
// button.
TEST(CaptionBar, ButtonsAreHitAtTheirRectanglesFromTheRightEdge) {
  CaptionBar bar;
  bar.set_area({0, 0, 800, 18});
  struct Case {
    int x, y;
    CaptionButton expected;
  } cases[] = {
      {800 - 59, 0, CaptionButton::kMinimize}, {800 - 42, 17, CaptionButton::kMinimize},
      {800 - 41, 5, CaptionButton::kMaximize}, {800 - 24, 5, CaptionButton::kMaximize},
      {800 - 22, 5, CaptionButton::kNone},  // between maximize and close
      {800 - 20, 5, CaptionButton::kClose},    {799, 17, CaptionButton::kClose},
      {800 - 60, 5, CaptionButton::kNone},     {799, 18, CaptionButton::kNone},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bar.ButtonAt(c.x, c.y), c.expected) << c.x << "," << c.y;
  }
  // Hover returns true when the hovered button changes (onto close) and false when the pointer
  // moves within the same button.
  EXPECT_TRUE(bar.Hover(790, 5));
  EXPECT_FALSE(bar.Hover(795, 9));
  EXPECT_EQ(bar.hovered(), CaptionButton::kClose);
  // ClearHover returns true because close was hovered.
  EXPECT_TRUE(bar.ClearHover());
}

// With zero height, no point lies inside the bar, so even its top edge hits nothing.
TEST(CaptionBar, HiddenBarTakesNoHit) {
  CaptionBar bar;
  bar.set_area({0, 0, 800, 0});
  EXPECT_EQ(bar.ButtonAt(790, 0), CaptionButton::kNone);
}

// The game type is appended after a single space, and the title has no trailing text until it is
// set.
TEST(CaptionBar, WindowTitleJoinsVersionAndGameType) {
  CaptionBar bar;
  bar.set_version("20.00");
  EXPECT_EQ(bar.WindowTitle(), "Mizuto Devozidu 20.00");
  bar.set_game_type("- Layout : Turtle");
  EXPECT_EQ(bar.WindowTitle(), "Mizuto Devozidu 20.00 - Layout : Turtle");
}

}  // namespace
}  // namespace mizuto::ui
