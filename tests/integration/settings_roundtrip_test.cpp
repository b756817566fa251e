// Settings and the player record across a restart of the application, and the reset switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/layout_keys.h"
#include "support/e2e_program.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using persist::MenuFlag;

// The first run lives in its own block so the application is destroyed before the second one reads
// the folder; KeepFolder keeps that folder.
TEST(SettingsRoundTripTest, ChoicesMadeInOneRunAreThereInTheNext) {
  std::filesystem::path folder;
  {
    HeadlessApp first;
    first.KeepFolder();
    folder = first.program_folder();
    first.Start();
    first.form().settings().flags[MenuFlag::kCoolStatus] = false;
    first.form().settings().flags[MenuFlag::kRandomLayouts] = true;
    // Choosing layout 2 also starts a game on it; the next start reports 2 as the ticked layout.
    first.form().LoadLayoutClick(2);
    first.form().set_game_number(4242);
    first.form().RequestClose();  // ends the game the layout choice started
    first.form().RequestClose();
    // The second close, with no game left, is the one that asks the host to quit.
    ASSERT_TRUE(first.host().quit_requested());
  }
  // Lines in the settings file end with CRLF, so the searches include it.
  const std::string file = ReadFileText(folder / "Miz20.00.ini");
  EXPECT_NE(file.find("CoolStatus=0\r\n"), std::string::npos);
  EXPECT_NE(file.find("CurrentVersion=Mizuto Devozidu 20.00\r\n"), std::string::npos);

  HeadlessApp second(folder);
  second.Start();
  EXPECT_FALSE(second.form().settings().flags[MenuFlag::kCoolStatus]);
  EXPECT_TRUE(second.form().settings().flags[MenuFlag::kRandomLayouts]);
  EXPECT_EQ(second.form().layouts().ticked(), 2);
  EXPECT_EQ(second.form().game_number(), 4242);
  // Two starts counted in the per-user record.
  EXPECT_EQ(second.form().player().values().launches, 2);
}

TEST(SettingsRoundTripTest, ResetStartsFromDefaults) {
  std::filesystem::path folder;
  {
    HeadlessApp first;
    first.KeepFolder();
    folder = first.program_folder();
    first.Start();
    first.form().settings().flags[MenuFlag::kCoolStatus] = false;
    first.form().RequestClose();
  }
  ASSERT_TRUE(std::filesystem::exists(folder / "Miz20.00.ini"));
  // The argument is matched whatever its case, here all capitals and below "/Reset".
  HeadlessApp second(folder, {"/RESET"});
  second.Start();
  EXPECT_TRUE(second.form().settings().flags[MenuFlag::kCoolStatus]);
}

// Only the whole argument "/reset" wipes the settings, and only a name ending in ".lay" is
// taken into the layouts folder: other paths that merely contain them are left alone.
TEST(SettingsRoundTripTest, ArgumentsAreMatchedWholeOrByTheirEnding) {
  const std::filesystem::path folder = ProgramFolderWithSettings({"CoolStatus=0"});
  // The path contains "reset" and ".lay" only inside names, never as a whole argument or as its
  // ending.
  const std::filesystem::path outside = folder / "reset-notes" / "my.layouts";
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "draft.lay.txt") << "not a layout";
  // Layouts are counted before, so any file copied in would show as one more entry.
  const auto layouts_before = std::distance(std::filesystem::directory_iterator(folder / "Layouts"),
                                            std::filesystem::directory_iterator());
  {
    HeadlessApp second(folder, {(outside / "draft.lay.txt").string()});
    second.KeepFolder();
    second.Start();
    // CoolStatus stays off, so the argument did not reset the settings, and no game started from
    // it.
    EXPECT_FALSE(second.form().settings().flags[MenuFlag::kCoolStatus]);
    EXPECT_EQ(second.form().game_mode(), core::GameMode::kNoGame);
    second.form().RequestClose();
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Layouts"),
                          std::filesystem::directory_iterator()),
            layouts_before);
  EXPECT_FALSE(std::filesystem::exists(folder / "Layouts" / "draft.lay.txt"));
  HeadlessApp third(folder, {"/Reset"});
  third.Start();
  EXPECT_TRUE(third.form().settings().flags[MenuFlag::kCoolStatus]);
}

TEST(SettingsRoundTripTest, BadValuesInTheFileFallBackToTheirDefaults) {
  HeadlessApp app(ProgramFolderWithSettings(
      {"BoardNumber=abc", "SpeedFall=0", "Contemplation=3", "pLayout=/nonexistent/folder/"}));
  app.Start();
  // A fall speed of 0 is refused and the default 0.5 is used.
  EXPECT_EQ(app.form().settings().animation.speed_fall, 0.5f);
  EXPECT_GT(app.form().layouts().Count(), 0) << "a missing layout folder falls back";
  // BoardNumber "abc" is unreadable, yet the start still picks a layout key of at least 1.
  EXPECT_GE(app.form().layout_key(), 1);
}

}  // namespace
}  // namespace mizuto::testing

namespace mizuto::testing {
namespace {

TEST(WindowPlacementTest, MaximizedUnlessTheSettingsSayOtherwiseAndRememberedAtClose) {
  std::filesystem::path folder;
  {
    // Only the start-up options answered: an absent Maximize counts as true once running.
    HeadlessApp first;
    first.KeepFolder();
    folder = first.program_folder();
    // Written after KeepFolder and before Start, replacing the settings file the folder had, so
    // Maximize is absent at the first start.
    std::ofstream(folder / "Miz20.00.ini", std::ios::binary)
        << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n";
    first.Start();
    EXPECT_TRUE(first.host().maximized());
    // Restoring the window before closing is what the next start must remember.
    first.host().SetMaximized(false);  // the player restores the window
    first.form().RequestClose();
  }
  // The close writes the placement to the file, so the second start opens the window unmaximised.
  EXPECT_NE(ReadFileText(folder / "Miz20.00.ini").find("Maximize=0\r\n"), std::string::npos);
  HeadlessApp second(folder);
  second.Start();
  EXPECT_FALSE(second.host().maximized());
}

}  // namespace
}  // namespace mizuto::testing
