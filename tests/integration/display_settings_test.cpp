// The display settings through the form: F2 opens them, each choice reaches the display, a mode
// the display refuses falls back to the desktop window with a message, OK without a change
// keeps the device, and the choices are kept for the next start.
#include <gtest/gtest.h>

#include "platform/key_codes.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using platform::VideoMode;

// Two displays: the first reports 1920 x 1080 x 32 and offers three modes, the projector offers
// only 1280 x 720 x 32. The tests read the dialog's mode index 0 as 1024 x 768, 1 as 1920 x 1080
// and 2 as 800 x 600 x 16, so dialog indices do not follow the order written here.
const std::vector<platform::DisplayReport> kDisplays = {
    {"Main screen", {1920, 1080, 32}, {{1920, 1080, 32}, {1024, 768, 32}, {800, 600, 16}}},
    {"Projector", {1280, 720, 32}, {{1280, 720, 32}}}};

class DisplaySettingsTest : public ::testing::Test {
 protected:
  // The displays and the sample limit are given to the host before Start. A game is then begun and
  // left running for 500 ms, so every test changes settings under a running game.
  void SetUp() override {
    app_.host().set_displays(kDisplays);
    // With a limit of 8, the tests read sample index 0 as off, 1 as 2 samples and 2 as 4 samples.
    app_.host().set_most_samples(8);
    app_.Start();
    ASSERT_TRUE(form().RunCommand("NewClick"));
    app_.AdvanceMs(500);
  }
  app::TMz& form() { return app_.form(); }
  // F2 with the dialog played by choose; OK at its end.
  void Choose(const std::function<void(ui::TDirX&)>& choose) {
    // Each call replaces the hook, so only the latest choice is played. The dialog is closed as
    // accepted after the choice runs.
    app_.dialogs().on_dirx = [choose](ui::TDirX& dialog) {
      choose(dialog);
      dialog.set_modal_result(ui::ModalResult::kOk);
    };
    app_.PressKey(platform::vk::Function(2));
    // The 100 ms let the form act on the accepted dialog before the caller checks the host.
    app_.AdvanceMs(100);
  }
  HeadlessApp app_;
};

TEST_F(DisplaySettingsTest, EachChoiceReachesTheDisplayAndTheGameGoesOn) {
  // The board and the device count are snapshots taken before any change, so the end of the test
  // can show the game survived and the first OK rebuilt nothing.
  const core::Board board = form().table().board;
  const int devices = form().devices_created();
  // The dialog shows what runs now: a window on the first display, on the driver's rules.
  Choose([](ui::TDirX& dialog) {
    EXPECT_EQ(dialog.adapter_box().text(), "Main screen");
    EXPECT_TRUE(dialog.window_button().checked());
  });
  // Counts how often the display dialog was shown; one after this first Choose.
  EXPECT_EQ(app_.dialogs().display_opened, 1);
  EXPECT_EQ(form().devices_created(), devices) << "OK without a change keeps the device";

  // The cases run in sequence on the same app, and each starts from what the previous one left.
  // The second keeps 1024 x 768 from the first, and the third and fourth expect 0 samples.
  struct Case {
    const char* name;
    std::function<void(ui::TDirX&)> choose;
    bool full_screen;
    VideoMode mode;
    int samples;
    bool software_rules;
  } cases[] = {
      {"full screen in 1024 x 768",
       [](ui::TDirX& d) {
         d.ChooseWindowed(false);
         d.ChooseMode(0);
       },
       true,
       {1024, 768, 32},
       0,
       false},
      {"back to the window, 4 samples",
       [](ui::TDirX& d) {
         d.ChooseWindowed(true);
         d.ChooseSamples(2);
       },
       false,
       {1024, 768, 32},
       4,
       false},
      {"the software rules",
       [](ui::TDirX& d) { d.ChooseDevice(1); },
       false,
       {1024, 768, 32},
       0,
       true},
      {"the projector, full screen",
       [](ui::TDirX& d) {
         // The adapter is chosen before the device and the window choice, so the full-screen mode
         // comes from the projector's only mode.
         d.ChooseAdapter(1);
         d.ChooseDevice(0);
         d.ChooseWindowed(false);
       },
       true,
       {1280, 720, 32},
       0,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = form().devices_created();
    Choose(c.choose);
    // Every accepted change rebuilds the device exactly once.
    EXPECT_EQ(form().devices_created(), before + 1) << "the device is made again";
    EXPECT_EQ(app_.host().IsFullScreen(), c.full_screen);
    // The mode is checked only in full screen, where the display actually switches to it.
    if (c.full_screen) {
      EXPECT_EQ(app_.host().display_mode(), c.mode);
    }
    EXPECT_EQ(app_.host().samples(), c.samples);
    EXPECT_EQ(form().board_view().software_device(), c.software_rules);
    // The windowed choice is stored as an integer, 1 for a window and 0 for full screen.
    EXPECT_EQ(form().settings().video.windowed, c.full_screen ? 0 : 1);
    EXPECT_TRUE(app_.dialogs().messages.empty());
  }
  // After the projector case, both the stored adapter and the host's display are the second one.
  EXPECT_EQ(form().settings().video.adapter, 1);
  EXPECT_EQ(app_.host().display(), 1);
  // The game in play went through every change untouched.
  EXPECT_EQ(form().table().board.positions, board.positions);
  EXPECT_TRUE(core::InGame(form().game_mode()));
}

TEST_F(DisplaySettingsTest, AModeTheDisplayRefusesFallsBackToTheWindowWithAMessage) {
  // The host will refuse the 800 x 600 x 16 mode. The window is placed at a known rectangle so its
  // return can be checked later.
  app_.host().refuse_mode({800, 600, 16});
  app_.host().SetWindowRect(40, 30, 900, 700);
  Choose([](ui::TDirX& d) {
    d.ChooseWindowed(false);
    d.ChooseMode(2);
    EXPECT_EQ(d.mode_box().text(), "800 x 600 x 16");
  });
  // After the refusal the host stays windowed, exactly one message is shown, the stored choice is
  // windowed and the game keeps running.
  EXPECT_FALSE(app_.host().IsFullScreen());
  ASSERT_EQ(app_.dialogs().messages.size(), 1u);
  EXPECT_EQ(app_.dialogs().messages[0],
            "The display refused this mode: the game stays in a window.");
  EXPECT_EQ(form().settings().video.windowed, 1);
  EXPECT_TRUE(core::InGame(form().game_mode()));
  // A mode the display takes, then the window again at its old place.
  Choose([](ui::TDirX& d) {
    d.ChooseWindowed(false);
    d.ChooseMode(1);
  });
  ASSERT_TRUE(app_.host().IsFullScreen());
  EXPECT_EQ(app_.host().display_mode(), (VideoMode{1920, 1080, 32}));
  // Back to a window after full screen: the rectangle set at the start is expected again.
  Choose([](ui::TDirX& d) { d.ChooseWindowed(true); });
  int left = 0, top = 0, width = 0, height = 0;
  app_.host().GetWindowRect(&left, &top, &width, &height);
  EXPECT_EQ(std::vector<int>({left, top, width, height}), std::vector<int>({40, 30, 900, 700}));
}

TEST_F(DisplaySettingsTest, MultisamplingLeavesTheFramesUnsynchronised) {
  // The flag is set first and the click handler then applies it to the host.
  form().settings().flags[persist::MenuFlag::kVSync] = true;
  form().VSyncOnClick();
  EXPECT_TRUE(app_.host().vsync());
  // Sample index 1 gives 2 samples, and vsync goes off even though its menu flag is still set.
  Choose([](ui::TDirX& d) { d.ChooseSamples(1); });
  EXPECT_EQ(app_.host().samples(), 2);
  EXPECT_FALSE(app_.host().vsync());
  // Turning multisampling off brings vsync back from the still-set flag.
  Choose([](ui::TDirX& d) { d.ChooseSamples(0); });
  EXPECT_TRUE(app_.host().vsync());
  form().settings().flags[persist::MenuFlag::kVSync] = false;
  form().VSyncOnClick();
  EXPECT_FALSE(app_.host().vsync());
}

TEST(DisplaySettingsStartTest, TheChoicesComeBackAtTheNextStart) {
  // The stored choices: first adapter, first device, mode index 0, full screen and aliasing value
  // 2.
  HeadlessApp app(ProgramFolderWithSettings(
      {"VideoAdapter=0", "VideoDevice=0", "VideoMode=0", "VideoWindowed=0", "VideoAliasing=2"}));
  app.host().set_displays(kDisplays);
  app.host().set_most_samples(4);
  app.Start();
  EXPECT_TRUE(app.host().IsFullScreen());
  EXPECT_EQ(app.host().display_mode(), (VideoMode{1024, 768, 32}));
  // With a limit of 4, the stored aliasing value 2 comes back as 2 samples.
  EXPECT_EQ(app.host().samples(), 2);
  EXPECT_FALSE(app.form().board_view().software_device());
  // Choices stored on another machine: indices beyond its lists keep the defaults.
  HeadlessApp other(ProgramFolderWithSettings(
      {"VideoAdapter=7", "VideoDevice=9", "VideoMode=40", "VideoWindowed=1"}));
  // No sample limit is set for this second app.
  other.host().set_displays(kDisplays);
  other.Start();
  EXPECT_FALSE(other.host().IsFullScreen());
  // The device list the form built, with its current adapter and mode, is read back to show the
  // out-of-range indices were not used.
  const platform::DeviceList devices = other.form().DisplayDevices();
  EXPECT_EQ(devices.current_adapter, 0);
  EXPECT_EQ(devices.mode(), (VideoMode{1024, 768, 32})) << "without 640 x 480, the first mode";
}

}  // namespace
}  // namespace mizuto::testing
