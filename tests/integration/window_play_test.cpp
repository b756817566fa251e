// "Play in a Window" headless: the system border and title bar, or the game's own caption as the
// only title bar, at start and when the item is clicked.
#include <gtest/gtest.h>

#include <fstream>

#include "support/headless_app.h"
#include "ui/screen_rects.h"

namespace mizuto::testing {
namespace {

TEST(WindowPlayTest, EitherTheSystemBorderOrTheOwnCaptionIsShownNeverBoth) {
  for (const bool windowed : {false, true}) {
    HeadlessApp app;
    std::ofstream(app.program_folder() / "Miz20.00.ini", std::ios::binary)
        << "[Mizuto]\r\nFirstLaunch=2\r\nWindowed=" << (windowed ? 1 : 0) << "\r\n";
    app.Start();
    app::TMz& form = app.form();
    const auto expect_mode = [&](bool window_play, const char* when) {
      EXPECT_EQ(app.host().borderless(), !window_play) << when;
      EXPECT_EQ(form.bars().rects().caption.height, window_play ? 0 : ui::kCaptionHeight) << when;
    };
    expect_mode(windowed, "at start");

    form.RandomSolitaireGame1Click();
    const std::string game_title = "Mizuto Devozidu 20.00 " + form.game_type();
    EXPECT_EQ(app.host().title(), windowed ? game_title : "Mizuto Devozidu 20.00");

    ui::MenuModel& menus = form.bars().menus();
    ui::MenuItem& item = menus.Item("WindowPlay");
    ASSERT_TRUE(menus.Click(item));
    ASSERT_TRUE(form.RunCommand(item.command, &item));
    expect_mode(!windowed, "after the click");
    EXPECT_EQ(app.host().title(), windowed ? "Mizuto Devozidu 20.00" : game_title);
  }
}

}  // namespace
}  // namespace mizuto::testing
