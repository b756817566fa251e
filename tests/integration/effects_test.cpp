// The effects through the form: sparks thrown by the games, the game-over fireworks, and the
// menu items of the special effects and the backgrounds, on each device's rules.
#include <gtest/gtest.h>

#include "games/clicks/clicks_game.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using app::BoardView;
using persist::MenuFlag;

// The first cell whose group can be taken.
std::optional<games::GridCell> RemovableCell(const games::Clicks& clicks) {
  // Scans column by column, rows inner, both from 1 to the limit inclusive. It returns the first
  // removable cell, or nullopt when no group can be taken.
  for (int c = 1; c <= games::clicks::kColumns; ++c) {
    for (int r = 1; r <= games::clicks::kRows; ++r) {
      if (games::clicks::Removable(clicks.wall(), c, r)) return games::GridCell{c, r};
    }
  }
  return std::nullopt;
}

TEST(ParticlesTest, ClicksThrowsSparksOnlyWhenTheyCanBeSeen) {
  struct Case {
    const char* name;
    BoardView::DeviceChoice device;
    bool particles;
    bool thrown;
  } cases[] = {{"full rules, particles on", BoardView::DeviceChoice::kHardware, true, true},
               {"particles off", BoardView::DeviceChoice::kHardware, false, false},
               {"software rules", BoardView::DeviceChoice::kSoftware, true, false}};
  // Each case uses a fresh app, so no flag or device choice leaks into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app;
    app.Start();
    app::TMz& form = app.form();
    // The device and the particles flag are set before the Clicks game starts.
    form.board_view().ChooseDevice(c.device);
    form.settings().flags[MenuFlag::kAnimateParticles] = c.particles;
    ASSERT_TRUE(form.RunCommand("Clicks1Click"));
    // The game is left running for 3000 ms before the wall is read.
    app.AdvanceMs(3000);
    // The cast is only valid because the command above started Clicks.
    const auto& clicks = static_cast<const games::Clicks&>(form.game());
    const auto cell = RemovableCell(clicks);
    ASSERT_TRUE(cell);
    int x = 0;
    int y = 0;
    // Turns the grid cell into a screen point through the game's grid look; a false result fails
    // the case.
    ASSERT_TRUE(form.board_view().CellCentre(*clicks.grid_look(), *cell, &x, &y));
    const int tiles = form.table().board.tiles_left;
    app.Click(x, y);
    // The removed count is the drop in tiles left; taking a group removes at least two.
    const int removed = tiles - form.table().board.tiles_left;
    ASSERT_GE(removed, 2);
    const int sparks = form.board_view().effects().particles().Count();
    // Ten sparks per removed tile, capped at 249: 3 tiles give 30 sparks, 30 tiles give 249 rather
    // than 300.
    EXPECT_EQ(sparks, c.thrown ? std::min(10 * removed, 249) : 0);
    // Cases that throw nothing have no motion to check.
    if (!c.thrown) continue;
    // The sparks are motion: frames follow until the last one has died, then the board rests.
    app.AdvanceMs(300);
    EXPECT_TRUE(form.board_view().effects().particles().alive());
    EXPECT_TRUE(form.board_view().Moving());
    app.AdvanceMs(3000);
    EXPECT_FALSE(form.board_view().effects().particles().alive());
    // Frames are counted only after the last spark has died, so the next 2000 ms must add none.
    const std::uint64_t frames = form.frames_drawn();
    app.AdvanceMs(2000);
    EXPECT_EQ(form.frames_drawn(), frames) << "a still board draws nothing";
  }
}

TEST(ParticlesTest, ARemovedPairThrowsSparksWhileItFliesAway) {
  HeadlessApp app;
  // The layout file is written before Start so the layout list can find it by name.
  WriteFourFreeTilesLayout(app.program_folder() / "Layouts" / "Four Corners.lay");
  app.Start();
  app::TMz& form = app.form();
  form.board_view().ChooseDevice(BoardView::DeviceChoice::kHardware);
  // 3D animations are on so the matched pair flies away instead of vanishing at once.
  form.settings().flags[MenuFlag::kAnimations3D] = true;
  form.LoadLayoutClick(form.layouts().Find("Four Corners"));
  app.AdvanceMs(5000);
  // Tiles 1 and 2 of the four-tile layout are clicked as a matching pair.
  for (int tile : {1, 2}) ASSERT_TRUE(app.ClickTile(tile)) << tile;
  ASSERT_TRUE(form.table().animation.active);
  app.AdvanceMs(200);
  // Sparks are expected 200 ms into the pair's flight.
  EXPECT_GT(form.board_view().effects().particles().Count(), 2);
}

TEST(FireworksTest, AResultThatEntersTheHallOfFameIsCelebrated) {
  struct Case {
    const char* name;
    BoardView::DeviceChoice device;
    bool hall;
    int rockets;
  } cases[] = {{"enters the Hall", BoardView::DeviceChoice::kHardware, true, 10},
               {"time tracking off", BoardView::DeviceChoice::kHardware, false, 0},
               {"software rules", BoardView::DeviceChoice::kSoftware, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessApp app;
    WriteFourFreeTilesLayout(app.program_folder() / "Layouts" / "Four Corners.lay");
    app.Start();
    app::TMz& form = app.form();
    form.board_view().ChooseDevice(c.device);
    // The Hall flag decides whether the result can enter the Hall of Fame; 3D animations are off
    // in every case.
    form.settings().flags[MenuFlag::kEnableHall] = c.hall;
    form.settings().flags[MenuFlag::kAnimations3D] = false;
    // -1 tells apart a game-over hook that never ran from one that saw zero rockets.
    int rockets = -1;
    bool climbing = false;
    // The state is read while the game-over text is shown, because the fireworks are gone once it
    // closes.
    app.dialogs().on_game_over = [&] {
      rockets = form.board_view().effects().fireworks().count();
      climbing = form.board_view().Moving();
    };
    form.LoadLayoutClick(form.layouts().Find("Four Corners"));
    app.AdvanceMs(5000);
    // Clicking all four tiles clears the board and ends the game.
    for (int tile = 1; tile <= 4; ++tile) ASSERT_TRUE(app.ClickTile(tile)) << tile;
    ASSERT_EQ(app.dialogs().game_over_texts.size(), 1u);
    // Ten rockets are expected only on the hardware device with the Hall enabled.
    EXPECT_EQ(rockets, c.rockets);
    EXPECT_EQ(climbing, c.rockets > 0) << "fireworks draw every frame while they fly";
    EXPECT_FALSE(form.board_view().effects().fireworks().active()) << "they end with the window";
  }
}

TEST(EffectMenusTest, SpecialEffectsAndBackgroundsAreOfferedAsTheModelAllows) {
  HeadlessApp app;
  app.Start();
  app::TMz& form = app.form();
  for (const char* command :
       {"SpecialEffectsClick", "BackgroundTypeClick", "DirectXSettings1Click", "Force16Click"}) {
    // HasHandler checks the command names without running them.
    EXPECT_TRUE(app::TMz::HasHandler(command)) << command;
  }
  ui::MenuModel& menus = form.bars().menus();
  // Simple cubes: emboss, no cube mapping; a rounded model the reverse.
  form.RunCommand("RealisticTilesClick", menus.Find("SimpleCubes1"));
  EXPECT_TRUE(menus.Find("PPBump")->enabled);
  EXPECT_FALSE(menus.Find("CubeMap")->enabled);
  form.RunCommand("RealisticTilesClick", menus.Find("HighResolution1"));
  EXPECT_FALSE(menus.Find("PPBump")->enabled);
  EXPECT_TRUE(menus.Find("CubeMap")->enabled);
  // Cube mapping brings the box around the board, unless the sky box is there.
  struct Case {
    bool sky_box;
    bool cube_after;
  } cases[] = {{false, true}, {true, false}};
  // Each case resets the box to off, sets the sky box, and then runs the handler with cube mapping
  // on. The box is turned on only when the sky box is off, the sky box itself is left as it was,
  // and the effect becomes cube mapping either way.
  for (const Case& c : cases) {
    persist::MenuFlags& flags = form.settings().flags;
    flags[MenuFlag::kCube] = false;
    flags[MenuFlag::kSkyBox] = c.sky_box;
    flags[MenuFlag::kCubeMap] = true;
    form.RunCommand("SpecialEffectsClick", menus.Find("CubeMap"));
    EXPECT_EQ(flags[MenuFlag::kCube], c.cube_after);
    EXPECT_EQ(flags[MenuFlag::kSkyBox], c.sky_box);
    EXPECT_EQ(form.board_view().render_options().effect, render::SpecialEffect::kCubeMapping);
  }
}

TEST(EffectMenusTest, HighQualityScoresChangeAtTheNextStartAndSaySo) {
  HeadlessApp app;
  app.Start();
  // The command changes nothing visible at once; its only sign is the restart message.
  ASSERT_TRUE(app.form().RunCommand("ColKeyClick"));
  ASSERT_EQ(app.dialogs().messages.size(), 1u);
  EXPECT_EQ(app.dialogs().messages[0], "You need to restart Mizuto before changes are applied.");
}

TEST(EffectMenusTest, WithoutTheSkyPicturesTheBoxStandsInForTheSkyBox) {
  // The test folder has no archive, so no sky pictures.
  HeadlessApp app(ProgramFolderWithSettings({"SkyBox=1", "Cube=0"}));
  app.Start();
  app::TMz& form = app.form();
  // With no sky pictures loaded, the sky box flag is cleared, the box flag is set instead, and the
  // sky box menu item is disabled.
  EXPECT_FALSE(form.board_view().has_sky_box());
  EXPECT_FALSE(form.settings().flags[MenuFlag::kSkyBox]);
  EXPECT_TRUE(form.settings().flags[MenuFlag::kCube]);
  EXPECT_FALSE(form.bars().menus().Find("SkyBox")->enabled);
}

}  // namespace
}  // namespace mizuto::testing
