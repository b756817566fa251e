// The layout editor through the program: tiles placed and removed with the pointer, the
// comment, the save checks, "Save as...", "Try it" and "Exit".
#include <gtest/gtest.h>

#include <filesystem>

#include "support/headless_app.h"
#include "core/layout_file.h"
#include "support/test_files.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

// Each test gets its own HeadlessApp, started in SetUp, so editor state, dialog answers and files
// written under Layouts do not carry from one test to the next.
class LayoutEditorTest : public ::testing::Test {
 protected:
  void SetUp() override { app_.Start(); }
  app::TMz& form() { return app_.form(); }
  std::filesystem::path Layouts() { return app_.program_folder() / "Layouts"; }
  // A point of the board area, in fractions of its size.
  void PointAt(double fx, double fy, int* x, int* y) {
    // Fractions are taken of the board rectangle from the bars' layout and truncated, so with a
    // board at x 100 and 800 wide, fx 0.25 gives x 300.
    const ui::Rect board = form().bars().rects().board;
    *x = board.x + static_cast<int>(board.width * fx);
    *y = board.y + static_cast<int>(board.height * fy);
  }
  void ClickBoard(double fx, double fy,
                  platform::MouseButton button = platform::MouseButton::kLeft) {
    int x = 0;
    int y = 0;
    PointAt(fx, fy, &x, &y);
    // The pointer is moved onto the spot and time is advanced around the click, so the press lands
    // where the pointer already rests and the click is processed before the next check.
    app_.MoveTo(x, y);
    app_.AdvanceMs(50);
    app_.Click(x, y, button);
    app_.AdvanceMs(50);
  }
  // Four tiles on one row, far apart: all free.
  void PlaceFour() {
    // Four points spread across the middle row are far enough apart that every tile is free, which
    // the save checks in the later tests depend on.
    for (const double fx : {0.2, 0.4, 0.6, 0.8}) ClickBoard(fx, 0.5);
    ASSERT_EQ(form().layout_editor().tiles_placed(), 4);
  }

  HeadlessApp app_;
};

TEST_F(LayoutEditorTest, ALayoutBuiltWithThePointerIsSavedReadBackAndPlayed) {
  // A new layout starts in editor mode with the default comment, and its save entry stays disabled
  // until the layout has a name.
  ASSERT_TRUE(form().RunCommand("CreateLayout1Click"));
  ASSERT_EQ(form().game_mode(), GameMode::kEditor);
  EXPECT_EQ(form().layout_editor().comment(), "New Layout");
  EXPECT_FALSE(form().bars().menus().editor().Find("Saveandexit")->enabled) << "no name yet";
  PlaceFour();
  EXPECT_EQ(form().score_tiles(), "4");
  // A right click takes a tile away again; the next left click puts one back.
  ClickBoard(0.8, 0.5, platform::MouseButton::kRight);
  EXPECT_EQ(form().layout_editor().tiles_placed(), 3);
  ClickBoard(0.8, 0.5);
  EXPECT_EQ(form().layout_editor().tiles_placed(), 4);

  // The callback fills the comment dialog when it opens; the queued path then answers the save
  // dialog without an extension, and the file appears with ".lay" added.
  app_.dialogs().on_comment = [](ui::TCommenter& dialog) { dialog.edit().SetText("Four Apart"); };
  ASSERT_TRUE(form().RunCommand("CommentClick"));
  app_.dialogs().files.push_back((Layouts() / "Apart").string());
  ASSERT_TRUE(form().RunCommand("SaveasandexitClick"));

  const std::filesystem::path file = Layouts() / "Apart.lay";
  ASSERT_TRUE(std::filesystem::exists(file));
  // The saved file is parsed back to check its header, its comment and one anchor per placed tile.
  const core::LayoutText read = core::ParseLayoutText(core::ReadFileBytes(file.string()));
  EXPECT_EQ(read.header, "Mizuto 6.0");
  EXPECT_EQ(read.comment, "Four Apart");
  EXPECT_EQ(read.cells.AnchorCount(), 4);
  // Saving and exiting starts a solitaire game on the new layout, so its name and tile count come
  // from the file just written.
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire) << "the saved layout is played";
  EXPECT_EQ(form().layouts().Name(form().layout_key()), "Apart");
  EXPECT_EQ(form().table().board.tile_count, 4);
}

// A single tile gives two refusals in a row, one for an unfinished layout and one for an
// unplayable one, and no file dialog is ever requested.
TEST_F(LayoutEditorTest, UnfinishedOrUnplayableLayoutsAreRefusedAndTheEditorStays) {
  form().RunCommand("CreateLayout1Click");
  ClickBoard(0.5, 0.5);
  ASSERT_TRUE(form().RunCommand("SaveasandexitClick"));
  ASSERT_EQ(app_.dialogs().messages.size(), 2u);
  EXPECT_EQ(app_.dialogs().messages[0].substr(0, 44), "You haven't finished building the layout yet");
  EXPECT_EQ(app_.dialogs().messages[1].substr(0, 29), "This layout is not playable !");
  EXPECT_TRUE(app_.dialogs().file_requests.empty());
  EXPECT_EQ(form().game_mode(), GameMode::kEditor);
  EXPECT_EQ(form().layout_editor().tiles_placed(), 1);
}

TEST_F(LayoutEditorTest, AnExistingLayoutIsOverwrittenOnlyWhenThePlayerSaysSo) {
  const std::filesystem::path existing = Layouts() / "Kept.lay";
  // A layout file with a header line, a comment line and a body of zeros stands in the way of the
  // save.
  WriteText(existing, "Mizuto 6.0\r\nKept\r\n" + std::string(3400, '0') + "\r\n");
  form().RunCommand("CreateLayout1Click");
  PlaceFour();
  app_.dialogs().files.push_back((Layouts() / "Kept").string());
  form().RunCommand("SaveasandexitClick");  // the question is answered No
  // The first 16 bytes still hold the old header and comment, so the refused overwrite left the
  // file untouched.
  EXPECT_EQ(core::ReadFileBytes(existing.string()).substr(0, 16), "Mizuto 6.0\r\nKept");
  EXPECT_EQ(form().game_mode(), GameMode::kEditor);
  // A name that would leave the folder is refused.
  app_.dialogs().files.push_back((Layouts() / "..").string());
  form().RunCommand("SaveasandexitClick");
  EXPECT_EQ(app_.dialogs().messages.back(), "This name cannot be used for a layout file.");
  EXPECT_EQ(form().game_mode(), GameMode::kEditor);
}

// "Try it" writes Temporary.lay, reports it and plays it; Edit Layout then reopens the same four
// tiles, now with a name, so saving is enabled.
TEST_F(LayoutEditorTest, TryItPlaysTheLayoutAndEditLayoutBringsItBack) {
  form().RunCommand("CreateLayout1Click");
  PlaceFour();
  ASSERT_TRUE(form().RunCommand("Cancel1Click"));
  EXPECT_TRUE(std::filesystem::exists(Layouts() / "Temporary.lay"));
  EXPECT_EQ(app_.dialogs().messages.back().substr(0, 35), "Layout saved as \"Temporary.lay\". Cl");
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  EXPECT_EQ(form().layouts().Name(form().layout_key()), "Temporary");
  ASSERT_TRUE(form().RunCommand("EditLayout1Click"));
  EXPECT_EQ(form().game_mode(), GameMode::kEditor);
  EXPECT_EQ(form().layout_editor().tiles_placed(), 4);
  EXPECT_TRUE(form().bars().menus().editor().Find("Saveandexit")->enabled);
}

// Counting the files in Layouts before the editor opens lets the test show that an edit followed
// by Exit writes nothing and returns to the layout played before.
TEST_F(LayoutEditorTest, ExitLeavesTheEditsAndPlaysTheLayoutOfBefore) {
  form().RandomSolitaireGame1Click();
  const int before = form().layout_key();
  const int files = static_cast<int>(std::distance(std::filesystem::directory_iterator(Layouts()),
                                                   std::filesystem::directory_iterator()));
  form().RunCommand("CreateLayout1Click");
  PlaceFour();
  ASSERT_TRUE(form().RunCommand("Movetoleft1Click"));
  ASSERT_TRUE(form().RunCommand("Cancel2Click"));
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  EXPECT_EQ(form().layout_key(), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Layouts()),
                          std::filesystem::directory_iterator()),
            files)
      << "nothing written";
}

}  // namespace
}  // namespace mizuto::testing
