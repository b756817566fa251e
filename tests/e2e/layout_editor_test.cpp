// The real program's editor: four tiles placed by clicks, saved under a typed name through the
// file dialog, and played from the Layout menu's new entry.
#include <gtest/gtest.h>

#include <csignal>

#include "core/layout_file.h"
#include "support/e2e_new_game.h"
#include "support/e2e_program.h"

namespace mizuto::testing {
namespace {

// The menu bar and the editor's menu, in client pixels.
constexpr int kLayoutMenuX = 514;
constexpr int kCreateLayoutY = 44;
constexpr int kCreateLayoutX = 555;
constexpr int kSaveAsX = 78;
constexpr int kMenuBarY = 8;
// Places on the board far enough apart that each tile stands alone.
constexpr int kRowY = 300;
constexpr int kColumns[] = {200, 320, 440, 560};

TEST(LayoutEditorEndToEndTest, FourTilesPlacedByClicksAreSavedAndPlayed) {
  ProgramSandbox sandbox;
  PlayInAWindow(sandbox);
  RunningProgram program(sandbox);
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto rest = WaitForStillPicture(
      *window, [](const ui::Picture&) { return true; }, kWholeWindow,
      sandbox.root() / "start.png");
  ASSERT_TRUE(rest);

  ASSERT_TRUE(ClickInWindow(*window, kLayoutMenuX, kMenuBarY));
  const auto menu = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*rest, shot, {kLayoutMenuX - 20, 22, 140, 60}) > 0.3;
      },
      kWholeWindow, sandbox.root() / "layout_menu.png");
  ASSERT_TRUE(menu) << "the Layout menu did not open";
  ASSERT_TRUE(ClickInWindow(*window, kCreateLayoutX, kCreateLayoutY));
  ASSERT_TRUE(WaitForWindowNamed("Mizuto Devozidu 20.00")) << "the editor did not open";
  auto before = WaitForStillPicture(
      *window, [](const ui::Picture&) { return true; }, kWholeWindow,
      sandbox.root() / "editor.png");
  ASSERT_TRUE(before);
  for (const int x : kColumns) {
    ASSERT_TRUE(MovePointerInWindow(*window, x, kRowY));
    ASSERT_TRUE(ClickInWindow(*window, x, kRowY));
    // The tile stands where the pointer was; the ghost leaves with the pointer.
    ASSERT_TRUE(MovePointerInWindow(*window, x, kRowY + 200));
    const auto placed = WaitForStillPicture(
        *window,
        [&](const ui::Picture& shot) {
          return ChangedShare(*before, shot, {x - 30, kRowY - 40, 60, 80}) > 0.2;
        },
        kWholeWindow, sandbox.root() / ("placed_" + std::to_string(x) + ".png"));
    ASSERT_TRUE(placed) << "no tile at " << x;
    before = placed;
  }

  ASSERT_TRUE(ClickInWindow(*window, kSaveAsX, kMenuBarY));
  // The caret blinks in the name field: the window is never still while the dialog is open.
  const auto dialog = WaitForPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*before, shot, {260, 250, 240, 120}) > 0.5;
      },
      sandbox.root() / "save_dialog.png");
  ASSERT_TRUE(dialog) << "the file dialog did not open";
  // The proposed name is chosen whole: typing replaces it.
  ASSERT_TRUE(KeyInWindow(*window, "Q u a d Return"));
  EXPECT_TRUE(WaitForWindowNamed("Mizuto Devozidu 20.00 - Layout : New Layout"))
      << "the saved layout is not in play";

  ASSERT_EQ(kill(program.pid(), SIGTERM), 0);
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  const core::LayoutText saved = core::ParseLayoutText(
      ReadFileText(sandbox.program_folder() / "Layouts" / "Quad.lay"));
  EXPECT_EQ(saved.header, "Mizuto 6.0");
  EXPECT_EQ(saved.cells.AnchorCount(), 4);
}

}  // namespace
}  // namespace mizuto::testing
