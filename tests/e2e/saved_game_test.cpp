// Saved games in the real program: a game saved from the Play menu through the file dialog, the
// program closed, and started again with the saved game on its command line shows the same board.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

const ui::Rect kBoard{60, 80, 600, 420};

// Whether the middle of the window is mostly covered by ivory tile faces.
bool ShowsTiles(const ui::Picture& shot) {
  int light = 0, samples = 0;
  for (int y = shot.height() / 3; y < shot.height() * 2 / 3; y += 6) {
    for (int x = shot.width() / 4; x < shot.width() * 3 / 4; x += 6) {
      const ui::Colour c = shot.GetPixel(x, y);
      ++samples;
      if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 170) ++light;
    }
  }
  return light * 4 > samples;
}

// The board once it stands still, with the pointer parked on the status bar so that no tile is
// under it.
std::optional<ui::Picture> StillBoard(WindowId window, const std::filesystem::path& file) {
  const auto shown = WaitForPicture(window, ShowsTiles, file);
  if (!shown) return std::nullopt;
  if (!ClickInWindow(window, 500, shown->height() - 6)) return std::nullopt;
  return WaitUntilStill(window, kBoard, file);
}

// Settings of a program started before that plays in a window and begins a game at once.
void WriteSettings(const ProgramSandbox& sandbox, const std::string& more) {
  std::ofstream(sandbox.program_folder() / "Miz20.00.ini", std::ios::binary)
      << "[Mizuto]\r\nCurrentVersion=Mizuto Devozidu 20.00\r\nFirstLaunch=2\r\n"
         "Windowed=1\r\nStartDirectly=1\r\nPlayMusic=0\r\n"
      << more;
}

bool WaitForFile(const std::filesystem::path& file) {
  for (int i = 0; i < 600; ++i) {
    if (std::filesystem::exists(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(SavedGameTest, SavedFromTheMenuAndStartedFromTheCommandLineTheBoardIsTheSame) {
  ProgramSandbox sandbox;
  WriteSettings(sandbox, "AnimateCamera=0\r\n");
  const std::filesystem::path saved =
      sandbox.program_folder() / "Savegame" / "Solitaire - Morning.miz";
  std::optional<ui::Picture> before;
  {
    RunningProgram program(sandbox);
    const auto window = program.WaitForWindow();
    ASSERT_TRUE(window);
    before = StillBoard(*window, sandbox.root() / "before.png");
    ASSERT_TRUE(before) << "no board at start";
    ASSERT_TRUE(ClickInWindow(*window, 20, 9));  // Play
    // The clock of the game ticks on the status bar: nothing waits for the whole window to be
    // still, only for what is looked for.
    const auto menu = WaitForPicture(
        *window,
        [&](const ui::Picture& shot) {
          return ChangedShare(*before, shot, {4, 22, 140, 60}, 4) > 0.5;
        },
        sandbox.root() / "menu.png");
    ASSERT_TRUE(menu) << "no Play menu";
    ASSERT_TRUE(ClickInWindow(*window, 60, 145));  // Save Game
    const auto dialog = WaitForPicture(
        *window,
        [&](const ui::Picture& shot) {
          return ChangedShare(*menu, shot, {220, 160, 280, 260}, 4) > 0.3;
        },
        sandbox.root() / "dialog.png");
    ASSERT_TRUE(dialog) << "no file dialog";
    ASSERT_TRUE(KeyInWindow(*window, "M o r n i n g Return"));
    ASSERT_TRUE(WaitForFile(saved)) << "nothing saved";
    ASSERT_TRUE(KeyInWindow(*window, "Escape"));
    ASSERT_TRUE(KeyInWindow(*window, "Escape"));
    ASSERT_TRUE(program.WaitForExit());
  }
  RunningProgram program(sandbox, {saved.string()});
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto after = StillBoard(*window, sandbox.root() / "after.png");
  ASSERT_TRUE(after) << "no board from the saved game";
  EXPECT_LT(ChangedShare(*before, *after, kBoard, 16), 0.01) << "another board was shown";
}

// A desktop logout sends SIGTERM, a terminal's Ctrl+C SIGINT: either ends the game as Exit does,
// with its Quicksave.
TEST(SavedGameTest, ATerminationSignalSavesTheQuicksaveBeforeTheProgramEnds) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
    ProgramSandbox sandbox;
    WriteSettings(sandbox, "AutoSave=1\r\n");
    const std::filesystem::path quicksave = sandbox.program_folder() / "Savegame" / "Quicksave.miz";
    RunningProgram program(sandbox);
    const auto window = program.WaitForWindow();
    ASSERT_TRUE(window);
    ASSERT_TRUE(WaitForPicture(*window, ShowsTiles, sandbox.root() / "game.png"))
        << "no game at start";
    ASSERT_FALSE(std::filesystem::exists(quicksave));
    ASSERT_EQ(kill(program.pid(), signal), 0);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_TRUE(std::filesystem::exists(quicksave)) << "the game was lost";
  }
}

}  // namespace
}  // namespace mizuto::testing
