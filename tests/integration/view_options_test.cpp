// The 3D menu headless: model items, presets and ticks reach the board view by the next frame,
// and the number-valued radio items show the stored choice.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/key_codes.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

// Exercises the 3D and view menu entries of a started program with a random Solitaire game
// running. Choose flips an item's mark through the menu model, runs the item's command on the form
// and advances one 50 ms frame. Each test then checks the stored settings, the board view's render
// options or camera, the host's sync, or the state of menu items. The start test builds its own
// program from a settings file to check the simplified menu at launch.
class ViewOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    // A running game gives the board view a scene and a camera to check.
    form().RandomSolitaireGame1Click();
  }
  app::TMz& form() { return app_.form(); }
  ui::MenuModel& menus() { return form().bars().menus(); }
  void Choose(const char* name) {
    ui::MenuItem& item = menus().Item(name);
    // As the menu does: the mark flips, then the command runs when the form has one.
    menus().Click(item);
    form().RunCommand(item.command, &item);
    // This frame carries the changed settings into the board view's render options.
    app_.AdvanceMs(50);
  }

  HeadlessApp app_;
};

TEST_F(ViewOptionsTest, RealisticTileItemsStoreTheirNumberAndSelectTheModel) {
  const struct {
    const char* item;
    int stored;
    int resolution;
  } cases[] = {{"HighResolution1", 3, 30},
               {"LowestResolution1", 5, 5},
               {"GodLike1", 4, 60},
               {"SimpleCubes1", 0, render::kSimpleCubes}};
  // Each case gives a menu item, the number stored in the settings and the model resolution the
  // view then uses; SimpleCubes stores 0.
  for (const auto& c : cases) {
    Choose(c.item);
    EXPECT_EQ(form().settings().view3d.high_polygon, c.stored) << c.item;
    EXPECT_EQ(form().board_view().render_options().model_resolution, c.resolution) << c.item;
    EXPECT_TRUE(menus().Checked(menus().Item(c.item))) << c.item;
  }
}

TEST_F(ViewOptionsTest, ThePresetsTurnTheEffectsOnAndOffTogether) {
  Choose("DisableAllEffects1");
  EXPECT_FALSE(form().settings().flags[MenuFlag::kOmbres]);
  EXPECT_FALSE(form().board_view().render_options().shadows);
  Choose("EnableAllEffects1");
  EXPECT_TRUE(form().settings().flags[MenuFlag::kOmbres]);
  EXPECT_TRUE(form().settings().flags[MenuFlag::kTexturedTiles]);
  EXPECT_TRUE(form().board_view().render_options().shadows);
}

TEST_F(ViewOptionsTest, TicksAndContemplationReachTheViewByTheNextFrame) {
  ASSERT_FALSE(form().board_view().render_options().platform);
  Choose("Platform");
  EXPECT_TRUE(form().board_view().render_options().platform);
  Choose("Rotate1");
  EXPECT_EQ(form().settings().view3d.contemplation, 2);
  EXPECT_EQ(form().board_view().scene().camera.mode, render::Contemplation::kRotate);
}

TEST_F(ViewOptionsTest, ABorderChoiceReachesTheBoardWithoutWaitingForAFrame) {
  ui::MenuItem& ivory = menus().Item("IvoryBorders");
  menus().Click(ivory);
  // No frame is advanced: the border must be in the render options as soon as the command returns.
  ASSERT_TRUE(form().RunCommand(ivory.command, &ivory));
  EXPECT_EQ(form().board_view().render_options().border, render::BorderKind::kIvory);
}

TEST_F(ViewOptionsTest, VerticalSynchronizationFollowsItsMarkFromTheStart) {
  EXPECT_FALSE(app_.host().vsync()) << "off by default";
  Choose("VSyncOn");
  EXPECT_TRUE(app_.host().vsync());
  // A second Choose flips the mark back, which turns sync off again.
  Choose("VSyncOn");
  EXPECT_FALSE(app_.host().vsync());
}

TEST_F(ViewOptionsTest, ItemsThatDependOnAnotherFollowItsMark) {
  ASSERT_TRUE(menus().Item("TileBorders1").enabled);
  Choose("TexturedTiles");
  EXPECT_FALSE(menus().Item("TileBorders1").enabled);
  Choose("CameraBased");
  EXPECT_FALSE(menus().Item("Rotate1").enabled);
  Choose("FallQuickly1");
  EXPECT_EQ(form().settings().animation.speed_fall, 2.0f);
}

TEST_F(ViewOptionsTest, ANewGameFliesTheCameraInUnlessCameraAnimationsAreOff) {
  // Starting the game in SetUp set a positive fly timer.
  EXPECT_GT(form().board_view().scene().camera.fly_timer, 0.0f);
  form().PauseClick();
  form().PauseClick();
  form().Stop();
  EXPECT_EQ(form().board_view().scene().camera.fly_timer, 0.0f) << "cleared when leaving the game";
  // Changed straight in the settings, not through the menu, before the next game starts.
  form().settings().flags[MenuFlag::kAnimateCamera] = false;
  form().RandomSolitaireGame1Click();
  EXPECT_EQ(form().board_view().scene().camera.fly_timer, 0.0f);
}

TEST_F(ViewOptionsTest, TheChromeEntriesShowHideAndEnableWhatTheyName) {
  ASSERT_GT(form().bars().rects().status.height, 0);
  Choose("ShowTitle");
  EXPECT_EQ(form().bars().rects().status.height, 0) << "Show Status Bar";
  Choose("ShowTitle");
  EXPECT_GT(form().bars().rects().status.height, 0);

  Choose("SimpleMenu");
  EXPECT_FALSE(menus().Item("CoolMouse").Shown());
  EXPECT_FALSE(menus().Item("EnableMOD").Shown());
  Choose("SimpleMenu");
  EXPECT_TRUE(menus().Item("CoolMouse").Shown());

  // While Total is on, these four items are disabled.
  Choose("Total");
  for (const char* name : {"ShowCaption", "Toolbar1", "ShowHallFame", "ShowTitle"}) {
    EXPECT_FALSE(menus().Item(name).enabled) << name;
  }
  Choose("Total");
  EXPECT_TRUE(menus().Item("Toolbar1").enabled);
  Choose("WindowPlay");
  EXPECT_FALSE(menus().Item("ShowCaption").enabled) << "the system border is the caption";
}

TEST_F(ViewOptionsTest, EscapeLeavesTheGameAndItsNameInTheCaption) {
  ASSERT_FALSE(form().bars().caption().game_type().empty());
  app_.PressKey(platform::vk::kEscape);
  EXPECT_EQ(form().game_mode(), core::GameMode::kNoGame);
  EXPECT_EQ(form().bars().caption().game_type(), "");
}

TEST(ViewOptionsStartTest, ASimplifiedMenuIsSimplifiedFromTheStart) {
  // The setting comes from the settings file read at Start.
  HeadlessApp app(ProgramFolderWithSettings({"SimpleMenu=1"}));
  app.Start();
  EXPECT_FALSE(app.form().bars().menus().Item("CoolStatus").Shown());
  EXPECT_TRUE(app.form().bars().menus().Item("SimpleMenu").Shown());
}

}  // namespace
}  // namespace mizuto::testing
