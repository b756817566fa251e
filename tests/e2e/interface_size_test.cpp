// The desktop's scale reaches the real program: with GDK_SCALE=2 the game's own caption and menu
// bar stand twice as high, and a click where the menu bar's first item now is opens its list.
#include <gtest/gtest.h>

#include <string>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

// The caption bar ends in a dark line, the menu bar begins with a lighter one.
constexpr ui::Colour kCaptionLine = ui::Rgb(51, 51, 51);
constexpr ui::Colour kMenuLine = ui::Rgb(102, 102, 102);
// The caption bar's height, and a point on the menu bar's first item ("Play"), at 100 %.
constexpr int kCaptionUnits = 18;
constexpr int kPlayX = 12;
constexpr int kPlayY = 27;

TEST(InterfaceSizeEndToEndTest, GdkScaleSizesTheBarsAndThePointerFollows) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    ProgramSandbox sandbox;
    sandbox.SetEnvironment("GDK_SCALE", std::to_string(scale));
    RunningProgram program(sandbox);
    const auto window = program.WaitForWindow();
    ASSERT_TRUE(window);
    const std::string name = "scale-" + std::to_string(scale);
    const auto before = WaitUntilStill(*window, kWholeWindow, sandbox.root() / (name + ".png"));
    ASSERT_TRUE(before);
    const int x = before->width() / 2;
    const int line = kCaptionUnits * scale;
    EXPECT_EQ(before->GetPixel(x, line - 1) & 0xFFFFFF, kCaptionLine & 0xFFFFFF);
    EXPECT_EQ(before->GetPixel(x, line) & 0xFFFFFF, kMenuLine & 0xFFFFFF);

    // The Play menu drops below the bar when clicked where it stands at this scale.
    ASSERT_TRUE(ClickInWindow(*window, kPlayX * scale, kPlayY * scale));
    const ui::Rect below{0, (kCaptionUnits * 2 + 4) * scale, 80 * scale, 60 * scale};
    const auto open = WaitForPicture(
        *window, [&](const ui::Picture& shot) { return ChangedShare(*before, shot, below) > 0.3; },
        sandbox.root() / (name + "-menu.png"));
    EXPECT_TRUE(open) << "the Play menu did not open";

    ASSERT_TRUE(KeyInWindow(*window, "Escape"));
    ASSERT_TRUE(RequestWindowClose(*window));
    const auto status = program.WaitForExit();
    ASSERT_TRUE(status);
    EXPECT_EQ(*status, 0);
  }
}

}  // namespace
}  // namespace mizuto::testing
