// The display settings in the real program: F2 opens them over the board, "Fullscreen mode"
// and OK put the game on the whole screen in the display's mode on a new GL context, the board
// is drawn again with every texture, and the choice is in the settings file at close.
#include <gtest/gtest.h>

#include <fstream>

#include "support/e2e_program.h"
#include "support/four_tiles_view.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

// The dialog stands in the middle of the board of the 1024 x 768 window.
constexpr ui::Rect kDialog{257, 251, 420, 292};
constexpr int kFullScreenRadioX = 277, kFullScreenRadioY = 400;
constexpr int kOkX = 470, kOkY = 510;

bool AllFourTiles(const ui::Picture& shot) {
  for (const int x : kTileColumns) {
    if (!ShowsTileAt(shot, x)) return false;
  }
  return true;
}

// Ivory faces somewhere in the picture: the tiles were drawn with their textures.
bool ShowsIvory(const ui::Picture& shot) {
  int light = 0;
  for (int y = 0; y < shot.height(); y += 4) {
    for (int x = 0; x < shot.width(); x += 4) {
      const ui::Colour c = shot.GetPixel(x, y);
      if (((c >> 16) & 0xFF) > 220 && ((c >> 8) & 0xFF) > 210 && (c & 0xFF) > 180) ++light;
    }
  }
  return light > 200;
}

TEST(DisplaySettingsEndToEndTest, FullScreenFromTheDialogKeepsTheBoardAndIsStored) {
  ProgramSandbox sandbox;
  const auto layout = sandbox.root() / "Four Corners.lay";
  WriteFourFreeTilesLayout(layout);
  const auto settings = sandbox.program_folder() / "Miz20.00.ini";
  std::ofstream(settings, std::ios::app) << "VideoDevice=0\r\n";
  RunningProgram program(sandbox, {layout.string()});
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto dealt =
      WaitForStillPicture(*window, AllFourTiles, kBoardArea, sandbox.root() / "dealt.png");
  ASSERT_TRUE(dealt) << "the four tiles were never dealt";

  ASSERT_TRUE(KeyInWindow(*window, "F2"));
  const auto dialog = WaitForStillPicture(
      *window, [&](const ui::Picture& shot) { return ChangedShare(*dealt, shot, kDialog) > 0.5; },
      kDialog, sandbox.root() / "dialog.png");
  ASSERT_TRUE(dialog) << "F2 opened nothing";
  ASSERT_TRUE(ClickInWindow(*window, kFullScreenRadioX, kFullScreenRadioY));
  ASSERT_TRUE(ClickInWindow(*window, kOkX, kOkY));

  Display* display = TestDisplay();
  ASSERT_NE(display, nullptr);
  const int screen_width = DisplayWidth(display, DefaultScreen(display));
  const int screen_height = DisplayHeight(display, DefaultScreen(display));
  const auto full = WaitForPicture(
      *window,
      [&](const ui::Picture& shot) {
        return shot.width() == screen_width && shot.height() == screen_height && ShowsIvory(shot);
      },
      sandbox.root() / "full_screen.png");
  EXPECT_TRUE(full) << "the game did not come back on the whole screen";

  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // ends the game
  ASSERT_TRUE(KeyInWindow(*window, "Escape"));  // closes the program
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  const std::string written = ReadFileText(settings);
  EXPECT_NE(written.find("VideoWindowed=0\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("VideoDevice=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace mizuto::testing
