// A Solitaire game finished by clicking tiles enters the Hall of Fame and reaches its file.
#include <gtest/gtest.h>

#include "support/e2e_program.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

TEST(HallOfFameGameTest, AFinishedGameEntersTheHallAndTheFile) {
  std::filesystem::path folder;
  {
    HeadlessApp app;
    app.KeepFolder();
    folder = app.program_folder();
    WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
    app.Start();
    app::TMz& form = app.form();
    form.settings().flags[persist::MenuFlag::kEnableHall] = true;
    const int position = form.layouts().Find("Four Corners");
    ASSERT_GT(position, 0);
    form.LoadLayoutClick(position);
    ASSERT_EQ(form.game_mode(), core::GameMode::kSolitaire);
    ASSERT_EQ(form.solitaire().board.tile_count, 4);
    app.AdvanceMs(65000);

    // Click the tiles by where the board view draws them, as a player would.
    for (int tile = 1; tile <= 4; ++tile) {
      app.AdvanceMs(50);  // a frame rebuilds the tile geometry after each removal
      int x = 0;
      int y = 0;
      ASSERT_TRUE(form.board_view().FaceCentre(tile, &x, &y)) << tile;
      app.Click(x, y);
    }
    ASSERT_EQ(app.dialogs().game_over_texts.size(), 1u);
    EXPECT_EQ(app.dialogs().game_over_texts[0], "Your final time is 01:05");
    EXPECT_EQ(app.dialogs().hall_lines[0], "And you enter the Hall of Fame !");
    EXPECT_EQ(form.game_mode(), core::GameMode::kNoGame);
    EXPECT_EQ(form.hall().last_rank(), 1);
    EXPECT_EQ(form.hall().Table(position)[0].Time, 65);

    form.RequestClose();
    ASSERT_TRUE(app.host().quit_requested());
  }
  const std::string file = ReadFileText(folder / "Hallfame.ini");
  EXPECT_NE(file.find("[FourCorners]"), std::string::npos) << file.substr(0, 400);
  EXPECT_NE(file.find("Player1"), std::string::npos);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace mizuto::testing
