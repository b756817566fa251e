// The application headless: start-up, the clock only after the first paint, closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "integration/content_generated.h"
#include "persist/settings_window.h"
#include "support/e2e_program.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

// Before Start no first paint has happened, so 500 ms pass with no ticks. After Start, 1000 ms
// give 20 ticks, which is one tick every 50 ms.
TEST(StartupTest, FirstPaintStartsTheClockAndWaitsWithNoGame) {
  HeadlessApp app;
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kStartUp);
  app.AdvanceMs(500);
  EXPECT_EQ(app.form().clock_ticks(), 0u);  // no clock before the first paint

  app.Start();
  EXPECT_TRUE(app.form().started());
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kNoGame);
  EXPECT_TRUE(app.host().clock_on());
  app.AdvanceMs(1000);
  EXPECT_EQ(app.form().clock_ticks(), 20u);
}

// With no game running, the close request alone ends the run. It quits with status 0, sets the
// mode to kClosing and stops both the clock and the frame timer.
TEST(StartupTest, ACloseRequestWithNoGameEndsTheRunWithStatusZero) {
  HeadlessApp app;
  app.Start();
  app.form().OnCloseRequest();
  EXPECT_TRUE(app.host().quit_requested());
  EXPECT_EQ(app.host().exit_code(), 0);
  EXPECT_EQ(app.form().game_mode(), core::GameMode::kClosing);
  EXPECT_FALSE(app.host().clock_on());
  EXPECT_FALSE(app.host().frames_on());
}

// Cases by width and colour depth: 640 at depth 32 and 1280 at depth 24 are warned about, 1280 at
// depth 16 or 32 is not, and Go3D=1 suppresses the warning even at 640.
TEST(StartupTest, ASmallOrOddScreenIsWarnedAboutOnceUnlessStartingIn3D) {
  const struct {
    int width;
    int depth;
    bool go_3d;
    bool warned;
  } cases[] = {
      {640, 32, false, true},   {1280, 24, false, true}, {1280, 16, false, false},
      {1280, 32, false, false}, {640, 32, true, false},
  };
  for (const auto& c : cases) {
    const std::filesystem::path folder =
        c.go_3d ? ProgramFolderWithSettings({"Go3D=1"}) : ProgramFolderWithSettings({});
    // Each case starts twice over the same folder. Only start 0 may warn, so the second start,
    // which runs after the first one's RequestClose, must show no warning.
    for (int start = 0; start < 2; ++start) {
      HeadlessApp app(folder);
      // Keeps the folder when the first app is destroyed, so the second app starts from what the
      // first one left there.
      if (start == 0) app.KeepFolder();
      // The height stays at 480 in every case; only the width and the colour depth vary.
      app.host().set_screen(c.width, 480, c.depth);
      app.Start();
      const auto& messages = app.dialogs().messages;
      const bool warned =
          std::count(messages.begin(), messages.end(), persist::kDisplayWarningText) == 1;
      EXPECT_EQ(warned, c.warned && start == 0) << c.width << "x" << c.depth << " start " << start;
      app.form().RequestClose();
    }
  }
}

TEST(StartupTest, TheSplashStandsOnTheGardenWhenThereIsOne) {
  for (bool garden : {true, false}) {
    HeadlessApp app;
    if (garden) {
      std::filesystem::create_directories(app.program_folder() / "Backgrounds");
      // The picture is copied under an upper-case name, and the splash still finds it: its
      // background is empty only when the garden is absent.
      std::filesystem::copy_file(std::filesystem::path(MIZUTO_TEST_DATA_DIR) / "garden.jpg",
                                 app.program_folder() / "Backgrounds" / "GARDEN.JPG");
    }
    app.Start();
    EXPECT_EQ(app.form().splash().background().empty(), !garden);
  }
}

TEST(StartupTest, TheCaptionShowsTheProgramIconOfTheArchive) {
  HeadlessApp app;
  // The generator writes the archive into the program folder, and the pdrawex library is placed
  // beside it before Start, so both exist when the caption icon is loaded.
  EXPECT_EQ(RunGenerator(app.program_folder(), "archive"), 0);
  std::filesystem::copy_file(MIZUTO_PDRAWEX_LIBRARY, app.program_folder() / "libpdrawex.so");
  app.Start();
  EXPECT_EQ(app.form().bars().caption().icon().width(), 16);
}

// Without a window or OpenGL the settings still load ("/reset" included) and are written at the
// close, after the player has been told why the game cannot start.
TEST(StartupTest, AGraphicsFailureIsExplainedAndTheSettingsAreStillWritten) {
  // The stored settings hold CoolStatus=0. After the "/reset" run, the file written at close holds
  // CoolStatus=1.
  const std::filesystem::path folder = ProgramFolderWithSettings({"CoolStatus=0"});
  HeadlessApp app(folder, {"/reset"});
  app.host().set_graphics_error("Cannot create an OpenGL 3.3 context: no display");
  app.Start();

  ASSERT_EQ(app.host().system_messages().size(), 1u);
  // A single message string: "|" separates the program name from the text, and "\r" breaks the
  // text into lines.
  EXPECT_EQ(app.host().system_messages()[0],
            "Mizuto Devozidu 20.00|OpenGL initialization failed.\r"
            "Please check your drivers and resolution settings.\r"
            "Try starting Mizuto Devozidu with \"/reset\" to restore the default options");
  EXPECT_TRUE(app.host().quit_requested());
  // Exit status 1 here, against 0 for an ordinary close with no game.
  EXPECT_EQ(app.host().exit_code(), 1);
  EXPECT_FALSE(app.host().clock_on());
  const std::string file = ReadFileText(folder / "Miz20.00.ini");
  // On failure only the first 300 characters of the file are printed.
  EXPECT_NE(file.find("CoolStatus=1\r\n"), std::string::npos) << file.substr(0, 300);
}

}  // namespace
}  // namespace mizuto::testing
