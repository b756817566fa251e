// The menu bar's items side by side, written smaller when the bar is too narrow for them.
#include "ui/menu_bar.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// Captions as wide as their font is large: 0.8 of the points per character.
int ScaledWidth(std::string_view text, const TextStyle& style) {
  return static_cast<int>(0.8 * style.points * static_cast<double>(text.size()));
}

TEST(MenuBarTest, ItemsTooWideForTheBarAreWrittenSmallerUntilTheyFit) {
  MenuItem menu;
  for (const char* caption : {"Play", "View", "3D", "Animations", "Configuration", "Theme",
                              "Background", "Tileset", "Layout", "Music", "Help"}) {
    menu.Add(caption, caption);
  }
  const struct {
    int width;
    bool smaller;
  } cases[] = {{1024, false}, {512, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    MenuBar bar;
    bar.set_text_width(ScaledWidth);
    bar.set_area({0, 18, c.width, 18});
    const std::vector<Rect> rects = bar.ItemRects(&menu);
    EXPECT_LE(rects.back().x + rects.back().width, c.width);
    EXPECT_EQ(bar.ItemStyle().points < bar.Style().points, c.smaller);
    EXPECT_EQ(bar.ItemAt(&menu, rects.back().x + 1, 20), menu.Count() - 1);
  }
}

}  // namespace
}  // namespace mizuto::ui
