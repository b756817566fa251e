// Toolbar buttons in the three layouts, hover, press and release, and repainting on change.
#include <gtest/gtest.h>

#include "ui/toolbar.h"

namespace mizuto::ui {
namespace {

// Each character is 7 pixels wide, as in the other bar tests.
int FixedWidth(std::string_view text, const TextStyle&) {
  return 7 * static_cast<int>(text.size());
}

// The bar starts at window y 36. It is 51 high with captions below the icons and 33 otherwise.
Toolbar MakeToolbar(ToolbarLayout layout) {
  Toolbar t;
  t.set_text_width(FixedWidth);
  t.set_layout(layout);
  t.set_area({0, 36, 800, layout == ToolbarLayout::kTextOnBottom ? 51 : 33});
  return t;
}

// Every button starts 3 pixels down, at heights 27 or 45, and the first starts at x 2. Each starts
// past the previous one's last pixel. Its right edge sits 4 pixels past the caption's end, or past
// the 16-pixel icon when there are no captions.
TEST(Toolbar, ButtonsRunFromTwoToTheirCaptionsEndPlusFour) {
  struct Case {
    ToolbarLayout layout;
    int height;
  } cases[] = {{ToolbarLayout::kTextOnRight, 27},
               {ToolbarLayout::kTextOnBottom, 45},
               {ToolbarLayout::kNoText, 27}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    const Toolbar t = MakeToolbar(c.layout);
    EXPECT_EQ(t.ButtonRect(ToolButton::kNew).x, 2);
    int previous_right = 0;
    for (int i = 1; i <= kToolButtonCount; ++i) {
      const auto b = static_cast<ToolButton>(i);
      const Rect r = t.ButtonRect(b);
      EXPECT_EQ(r.y, 3);
      EXPECT_EQ(r.height, c.height);
      EXPECT_GT(r.x, previous_right);
      previous_right = r.x + r.width - 1;
      const Toolbar::Placement p = t.ButtonPlacement(b);
      const int caption = 7 * static_cast<int>(t.Caption(b).size());
      if (c.layout == ToolbarLayout::kNoText) {
        EXPECT_EQ(r.x + r.width, p.icon_x + 16 + 4);
        continue;
      }
      EXPECT_EQ(r.x + r.width, p.text_x + caption + 4);
      if (c.layout == ToolbarLayout::kTextOnRight) {
        // With captions on the right, the 16-pixel icon sits at y 8, and the caption starts at or
        // after the icon's right edge.
        EXPECT_EQ(p.icon_y, 8);
        EXPECT_GT(p.text_x, p.icon_x + 16 - 1);
      } else {
        EXPECT_GT(p.text_y, p.icon_y + 16 - 1);
        // With captions below, the icon's centre (icon_x + 8) lines up with the caption's centre.
        EXPECT_EQ(p.icon_x + 8, p.text_x + caption / 2);  // centred over the caption
      }
    }
  }
}

// SetCaption relays out the buttons: "Play" is 7 pixels narrower than "Pause", so kHall, which
// follows kPause, moves 7 left.
TEST(Toolbar, CaptionChangesMoveTheFollowingButtons) {
  Toolbar t = MakeToolbar(ToolbarLayout::kTextOnRight);
  const int hall = t.ButtonRect(ToolButton::kHall).x;
  t.SetCaption(ToolButton::kPause, "Play");  // one character shorter than "Pause"
  EXPECT_EQ(t.ButtonRect(ToolButton::kHall).x, hall - 7);
}

// Captions as wide as their font is large: 0.8 of the points per character.
int ScaledWidth(std::string_view text, const TextStyle& style) {
  return static_cast<int>(0.8 * style.points * static_cast<double>(text.size()));
}

// As the width shrinks, the bar first narrows the gaps between buttons, then drops the captions
// below 9 points, then hides the captions. At 360 the gaps are back to normal. In every case the
// last button ends at least 2 pixels inside the bar.
TEST(Toolbar, ANarrowBarKeepsEveryButtonOnItWithCloserButtonsThenSmallerCaptionsThenIcons) {
  struct Case {
    int width;
    bool closer;    // the buttons lose their normal spacing
    bool smaller;   // the captions lose their normal size
    bool captions;  // the captions are shown at all
  };
  const Case cases[] = {{1024, false, false, true},
                        {700, true, false, true},
                        {560, true, true, true},
                        {360, false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Toolbar t;
    t.set_text_width(ScaledWidth);
    t.set_area({0, 36, c.width, 33});
    const Rect last = t.ButtonRect(ToolButton::kExit);
    EXPECT_LE(last.x + last.width, c.width - 2);
    const Rect first = t.ButtonRect(ToolButton::kNew);
    const Rect second = t.ButtonRect(ToolButton::kBack);
    EXPECT_EQ(second.x - (first.x + first.width) < 2, c.closer);
    EXPECT_EQ(t.CaptionStyle().points < 9, c.smaller);
    EXPECT_EQ(t.CaptionsShown(), c.captions);
    if (!c.captions) continue;
    // Each caption still ends inside its own button.
    for (int i = 1; i <= kToolButtonCount; ++i) {
      const auto b = static_cast<ToolButton>(i);
      const Rect r = t.ButtonRect(b);
      EXPECT_LE(t.ButtonPlacement(b).text_x + ScaledWidth(t.Caption(b), t.CaptionStyle()),
                r.x + r.width);
    }
  }
}

TEST(Toolbar, ReleaseClicksOnlyAPressedHoveredEnabledButton) {
  Toolbar t = MakeToolbar(ToolbarLayout::kTextOnRight);
  // ButtonRect is relative to the bar, while Hover and ButtonAt take window coordinates, hence the
  // added 36.
  const Rect hint = t.ButtonRect(ToolButton::kHint);
  const int x = hint.x + 3;
  const int y = 36 + hint.y + 3;

  EXPECT_TRUE(t.Hover(x, y, false));
  // Hovering alone never clicks; only a release after Press does.
  EXPECT_EQ(t.ClickOnRelease(), ToolButton::kNone);  // not pressed
  t.Press();
  EXPECT_EQ(t.ClickOnRelease(), ToolButton::kHint);
  t.SetEnabled(ToolButton::kHint, false);
  // A disabled button yields no click even while pressed and hovered.
  EXPECT_EQ(t.ClickOnRelease(), ToolButton::kNone);
  t.SetEnabled(ToolButton::kHint, true);
  t.Hover(x, 36 + 40, false);  // moved off before the release
  EXPECT_EQ(t.ClickOnRelease(), ToolButton::kNone);
  t.ClearPressed();
  // No hover while a menu bar item is hovered.
  EXPECT_FALSE(t.Hover(x, y, true));
  EXPECT_EQ(t.hovered(), ToolButton::kNone);
  // Bar y 31 lies past the buttons' last row, 3 + 27 - 1 = 29.
  EXPECT_EQ(t.ButtonAt(x, 36 + 31), ToolButton::kNone);  // under the buttons' rows
  EXPECT_EQ(std::string(ToolCommand(ToolButton::kMusic)), "SetMusicClick");
}

// FillDXTool returns true only when it repaints, and revision stays put on a call that does not.
TEST(Toolbar, RepaintsOnlyWhenWhatItShowsChanges) {
  Toolbar t = MakeToolbar(ToolbarLayout::kNoText);
  EXPECT_TRUE(t.FillDXTool(nullptr));
  const auto painted = t.revision();
  EXPECT_FALSE(t.FillDXTool(nullptr));
  EXPECT_EQ(t.revision(), painted);
  t.SetEnabled(ToolButton::kBack, false);
  EXPECT_TRUE(t.FillDXTool(nullptr));
  const Rect back = t.ButtonRect(ToolButton::kBack);
  t.Hover(back.x + 2, 36 + back.y + 2, false);
  EXPECT_TRUE(t.FillDXTool(nullptr));
  // The painted picture takes the area's size, 800x33.
  EXPECT_EQ(t.picture().width(), 800);
  EXPECT_EQ(t.picture().height(), 33);
}

}  // namespace
}  // namespace mizuto::ui
