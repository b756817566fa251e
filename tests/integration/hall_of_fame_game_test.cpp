// A Solitaire game finished by clicking tiles enters the Hall of Fame and reaches its file.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "integration/content_generated.h"
#include "platform/key_codes.h"
#include "support/e2e_program.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"
#include "ui/hall_panel.h"
#include "ui/picture_file.h"
#include "ui/window_placement.h"

namespace mizuto::testing {
namespace {

// Starts the four-tile layout, lets think_ms pass and clears the board by clicking its tiles
// where the board view draws them.
void PlayFourCorners(HeadlessApp& app, int position, uint32_t think_ms) {
  app::TMz& form = app.form();
  form.LoadLayoutClick(position);
  ASSERT_EQ(form.solitaire().board.tile_count, 4);
  app.AdvanceMs(think_ms);
  for (int tile = 1; tile <= 4; ++tile) {
    app.AdvanceMs(50);  // a frame rebuilds the tile geometry after each removal
    int x = 0;
    int y = 0;
    ASSERT_TRUE(form.board_view().FaceCentre(tile, &x, &y)) << tile;
    app.Click(x, y);
  }
}

TEST(HallOfFameGameTest, AFinishedGameEntersTheHallAndTheFile) {
  std::filesystem::path folder;
  {
    HeadlessApp app;
    app.KeepFolder();
    folder = app.program_folder();
    // The layout file must exist before Start, so that the layout list built at start can find it
    // by name.
    WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
    app.Start();
    app::TMz& form = app.form();
    // The Hall is switched on after Start and before the game, so the finished game is judged
    // against the Hall.
    form.settings().flags[persist::MenuFlag::kEnableHall] = true;
    const int position = form.layouts().Find("Four Corners");
    // ASSERT_GT stops the test here if Find gave no positive position, before PlayFourCorners
    // loads a layout by it.
    ASSERT_GT(position, 0);
    // 65000 ms of thought plus four 50 ms frames is 65.2 s; the test expects this shown as 01:05
    // and kept as 65 whole seconds in the table.
    PlayFourCorners(app, position, 65000);
    ASSERT_EQ(app.dialogs().game_over_texts.size(), 1u);
    EXPECT_EQ(app.dialogs().game_over_texts[0], "Your final time is 01:05");
    EXPECT_EQ(app.dialogs().hall_lines[0], "And you enter the Hall of Fame !");
    EXPECT_EQ(form.game_mode(), core::GameMode::kNoGame);
    EXPECT_EQ(form.hall().last_rank(), 1);
    EXPECT_EQ(form.hall().Table(position)[0].Time, 65);

    // The close request runs while the app is still alive; leaving the scope then destroys the
    // app, and only after that is the file read.
    form.RequestClose();
    ASSERT_TRUE(app.host().quit_requested());
  }
  // KeepFolder left the folder on disk after the app was destroyed; the test removes it itself at
  // the end.
  const std::string file = ReadFileText(folder / "Hallfame.ini");
  EXPECT_NE(file.find("[FourCorners]"), std::string::npos) << file.substr(0, 400);
  EXPECT_NE(file.find("Player1"), std::string::npos);
  std::filesystem::remove_all(folder);
}

// Nothing is written at close here: the program ends as in a crash or a power cut.
TEST(HallOfFameGameTest, ARecordItsNameAndAResetReachTheDiskWithoutAClose) {
  std::filesystem::path folder;
  int position = 0;
  {
    HeadlessApp app;
    app.KeepFolder();
    folder = app.program_folder();
    // Each HeadlessApp below reuses this folder, so the layout is written only once.
    WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
    app.Start();
    app.form().settings().flags[persist::MenuFlag::kEnableHall] = true;
    position = app.form().layouts().Find("Four Corners");
    // The name field is emptied first, so the typed text replaces whatever name the window offered
    // instead of adding to it.
    app.dialogs().on_hall_form = [](ui::THallForm& window) {
      window.name_field().SetText("");
      window.name_field().TextInput("Ann Lee");
      return ui::ModalResult::kOk;
    };
    PlayFourCorners(app, position, 42000);
    // No RequestClose follows: the app is destroyed at the closing brace, so the record must
    // already be on disk.
    ASSERT_EQ(app.form().hall().last_rank(), 1);
  }
  {
    // A second app started over the same folder sees only what the first one wrote; the typed
    // space comes back as an underscore.
    HeadlessApp restarted(folder);
    restarted.KeepFolder();
    restarted.Start();
    const persist::THighScore& entry = restarted.form().hall().Table(position)[0];
    EXPECT_EQ(entry.Name, "Ann_Lee");
    EXPECT_EQ(entry.Time, 42);
    EXPECT_EQ(restarted.form().player().values().current_player1, "Ann_Lee");

    // F10 opens the Hall window, the callback answers it with a reset, and the queued Yes confirms
    // the question that follows.
    restarted.dialogs().on_hall_form = [](ui::THallForm&) { return ui::kHallReset; };
    restarted.dialogs().answers = {app::MessageAnswer::kYes};
    restarted.PressKey(platform::vk::Function(10));
    ASSERT_TRUE(restarted.form().hall().Table(position)[0].Empty());
  }
  // A third start checks that the emptied table was also written, again without a close.
  HeadlessApp again(folder);
  again.Start();
  EXPECT_TRUE(again.form().hall().Table(position)[0].Empty());
}

// A started program with the four-tile layout current and its Hall of Fame enabled.
class HallWindowTest : public ::testing::Test {
 protected:
  // The layout is written into the app's own folder before Start, for the same reason as in the
  // tests above.
  HallWindowTest() {
    WriteFourFreeTilesLayout(app_.program_folder() / "Layouts" / "Four Corners.lay");
    app_.Start();
    form().settings().flags[persist::MenuFlag::kEnableHall] = true;
    position_ = form().layouts().Find("Four Corners");
  }
  app::TMz& form() { return app_.form(); }
  void FinishGame() { PlayFourCorners(app_, position_, 30000); }
  // Shows the window the program asked for inside the game surface, as the real program does,
  // and plays one step for each turn of its modal loop.
  ui::ModalResult PlayInSurface(const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    // `next` is captured by reference and lives for the whole SetModal call; each turn of the loop
    // runs one step, and returning false once every step has run ends the loop.
    return form().windows().SetModal(app_.dialogs().hall_form, [&] {
      if (next == steps.size()) return false;
      steps[next++]();
      return true;
    });
  }
  // A click at a point of the shown window's client area.
  void ClickInWindow(int x, int y) {
    const ui::Rect window = form().windows().rect();
    // Window coordinates start inside the border, so the border width is added on both axes to
    // reach screen coordinates.
    app_.Click(window.x + ui::kWindowBorder + x, window.y + ui::kWindowBorder + y);
  }

  HeadlessApp app_;
  int position_ = 0;
};

TEST_F(HallWindowTest, TheWindowOpensAfterAnInsertionAndTypingRenamesTheEntry) {
  std::vector<ui::HallRow> rows;
  app_.dialogs().on_hall_form = [&rows](ui::THallForm& window) {
    rows = window.hall().Rows();
    window.name_field().SetText("");
    window.name_field().TextInput("Ann Lee");
    return ui::ModalResult::kOk;
  };
  FinishGame();
  ASSERT_EQ(app_.dialogs().hall_windows, 1);
  ASSERT_FALSE(rows.empty());
  // The entry just inserted is the first row and is shown highlighted.
  EXPECT_TRUE(rows[0].highlighted);
  EXPECT_EQ(form().hall().Table(position_)[0].Name, "Ann_Lee");
  EXPECT_EQ(form().player().values().current_player1, "Ann_Lee");
}

TEST_F(HallWindowTest, TheSidePanelIsPaintedBesideAGame) {
  ASSERT_TRUE(form().settings().flags[persist::MenuFlag::kShowHallOfFame]);
  form().LoadLayoutClick(position_);
  app_.AdvanceMs(50);
  EXPECT_EQ(form().side_panel().width(), ui::kHallPanelWidth);
  EXPECT_EQ(form().side_panel().height(), form().bars().rects().hall_of_fame.height);
}

TEST_F(HallWindowTest, F10ResetsTheSelectedTableOnlyAfterYes) {
  FinishGame();
  ASSERT_FALSE(form().hall().Table(position_)[0].Empty());
  app_.dialogs().on_hall_form = [](ui::THallForm&) { return ui::kHallReset; };

  // FinishGame already opened the window once, so after this F10 the count is 2; No must leave the
  // record in place.
  app_.dialogs().answers = {app::MessageAnswer::kNo};
  app_.PressKey(platform::vk::Function(10));
  EXPECT_EQ(app_.dialogs().hall_windows, 2);
  EXPECT_FALSE(form().hall().Table(position_)[0].Empty());

  app_.dialogs().answers = {app::MessageAnswer::kYes};
  app_.PressKey(platform::vk::Function(10));
  EXPECT_EQ(app_.dialogs().messages.back(),
            "Do you really want to remove the Hall of Fame entries for this layout ?");
  EXPECT_TRUE(form().hall().Table(position_)[0].Empty());
}

TEST_F(HallWindowTest, EscClosesTheWindowAndEnterDoesNotAnswerTheResetQuestionWithYes) {
  FinishGame();
  ASSERT_FALSE(form().hall().Table(position_)[0].Empty());
  ui::ModalResult ended = ui::ModalResult::kNone;
  app_.dialogs().on_hall_form = [&](ui::THallForm&) {
    // Esc is pressed inside the window's own modal loop, so the loop's result is what the callback
    // returns.
    ended = PlayInSurface({[&] { app_.PressKey(platform::vk::kEscape); }});
    return ended;
  };
  app_.PressKey(platform::vk::Function(10));
  EXPECT_EQ(ended, ui::kHallClosedOk);
  EXPECT_TRUE(app_.dialogs().messages.empty()) << "no reset question";
  EXPECT_FALSE(form().hall().Table(position_)[0].Empty());

  // The reset question as the program shows it: Enter keeps the records, Esc too.
  for (const std::uint16_t key : {platform::vk::kReturn, platform::vk::kEscape}) {
    // The key is pressed only while a window holds the surface exclusively, that is, while the
    // question is shown.
    app::WindowDialogs dialogs = RealWindowDialogs(app_, [&] {
      if (!form().windows().exclusive()) return false;
      app_.PressKey(key);
      return true;
    });
    // With kYesNoSafe, both Return and Esc are expected to give No.
    EXPECT_EQ(dialogs.ShowMessage(core::MessageKind::kConfirmation, "Reset ?",
                                  app::MessageButtons::kYesNoSafe),
              app::MessageAnswer::kNo);
  }
}

TEST_F(HallWindowTest, ATableChosenByClickingShowsItsRanksAndLaunchStartsIt) {
  FinishGame();
  // Only table 1 has a record, so the second entry of the list, table 2, is expected to show empty
  // ranks.
  ASSERT_EQ(position_, 1);
  std::vector<ui::HallRow> before;
  std::vector<ui::HallRow> after;
  int chosen = 0;
  app_.dialogs().on_hall_form = [&](ui::THallForm& window) {
    const ui::TComboBox& tables = window.tables();
    const std::vector<std::function<void()>> steps = {
        [&] {
          before = window.hall().Rows();
          const ui::Rect box = tables.bounds();
          ClickInWindow(box.x + box.width / 2, box.y + box.height / 2);
        },
        [&] {
          // The second entry of the open list, which lies over the ranks.
          ASSERT_TRUE(tables.dropped_down());
          const ui::Rect list = tables.ListBounds();
          // The list shows at most drop_down_rows entries. The code treats 2 pixels at the top and
          // 2 at the bottom as frame. For example, a list 84 pixels high with 4 items and 8
          // drop-down rows gives rows 4 and row_height 20, so the click lands 32 pixels down, in
          // the middle of the second row.
          const int rows = std::min(static_cast<int>(tables.items().size()), tables.drop_down_rows);
          const int row_height = (list.height - 4) / rows;
          ClickInWindow(list.x + list.width / 2, list.y + 2 + row_height + row_height / 2);
        },
        [&] {
          after = window.hall().Rows();
          chosen = window.hall().SelectedTable();
          // The button named BitBtn4 is clicked as the launch button; its result ends the modal
          // loop.
          const ui::Rect launch = window.Find("BitBtn4")->bounds();
          ClickInWindow(launch.x + launch.width / 2, launch.y + launch.height / 2);
        },
    };
    return PlayInSurface(steps);
  };
  app_.PressKey(platform::vk::Function(10));

  ASSERT_FALSE(before.empty());
  EXPECT_FALSE(before[0].name.empty());
  EXPECT_EQ(chosen, 2);
  ASSERT_FALSE(after.empty());
  EXPECT_TRUE(after[0].name.empty()) << after[0].name;
  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  EXPECT_EQ(form().layout_key(), 2);
  EXPECT_EQ(form().layouts().ticked(), 2);
}

TEST_F(HallWindowTest, LaunchAfterARecordGameKeepsTheNewGameRunning) {
  app_.dialogs().on_hall_form = [](ui::THallForm& window) {
    // Launching from inside the window that opened after the record starts a new game before the
    // old game's end handling finishes.
    window.hall().LaunchClick();
    return ui::kHallLaunch;
  };
  FinishGame();
  ASSERT_EQ(app_.dialogs().hall_windows, 1);
  EXPECT_EQ(form().game_mode(), core::GameMode::kSolitaire);
  EXPECT_EQ(form().solitaire().board.tiles_left, 4);
  // The new game's clock runs: the old game's end left nothing behind.
  app_.AdvanceMs(2000);
  // 2000 ms must count as exactly 2 seconds on the new game's clock, with nothing left over from
  // the finished game.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 2u);
}

// The panel beside a game, with the generated archive's pictures in the program folder.
class SidePanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& folder = app_.program_folder();
    // The generator writes the archive into the program folder, and the drawing library is copied
    // beside it before Start.
    ASSERT_EQ(RunGenerator(folder, "archive"), 0);
    std::filesystem::copy_file(MIZUTO_PDRAWEX_LIBRARY, folder / "libpdrawex.so");
    WriteFourFreeTilesLayout(folder / "Layouts" / "Four Corners.lay");
    app_.Start();
    form().LoadLayoutClick(form().layouts().Find("Four Corners"));
    app_.AdvanceMs(50);
    // At least 450 pixels of height keeps the pixels read below, up to y 200 and the rectangle
    // near y 374, inside the panel.
    ASSERT_GE(form().side_panel().height(), 450);
  }
  app::TMz& form() { return app_.form(); }
  void Tick(const char* name) {
    // Clicking the item toggles its tick, and running its command applies it; a 50 ms frame then
    // repaints the panel.
    ui::MenuItem& item = form().bars().menus().Item(name);
    form().bars().menus().Click(item);
    form().RunCommand(item.command, &item);
    app_.AdvanceMs(50);
  }

  HeadlessApp app_;
};

TEST_F(SidePanelTest, OldStyleShowsTheArchivesPanelPicture) {
  persist::TVTDb archive;
  archive.FileName = (app_.program_folder() / "quil.dat").string();
  archive.OpenMode = persist::opReadOnly;
  archive.LibraryPath = MIZUTO_PDRAWEX_LIBRARY;
  // Open and ReadPicture return 0 on success; the archive is opened read-only through the same
  // library the program uses.
  ASSERT_EQ(archive.Open(), 0);
  std::vector<std::uint8_t> bytes;
  ASSERT_EQ(archive.ReadPicture("pform", bytes), 0);
  const ui::PictureResult old_panel = ui::LoadPicture(bytes);
  ASSERT_TRUE(old_panel.ok());

  // The pixel must differ before the tick and match after it, so the panel is shown to change to
  // the archive's picture and not to match it by chance.
  EXPECT_NE(form().side_panel().GetPixel(6, 6), old_panel.picture.GetPixel(6, 6));
  Tick("OldHOF");
  EXPECT_EQ(form().side_panel().GetPixel(6, 6), old_panel.picture.GetPixel(6, 6));
  EXPECT_EQ(form().side_panel().GetPixel(80, 200), old_panel.picture.GetPixel(80, 200));
}

TEST_F(SidePanelTest, ShowCurrentTilePreviewsTheFaceUnderThePointer) {
  Tick("ShowCurrentTile");
  const ui::Rect board = form().bars().rects().board;
  // The board's corner lies on no tile, so this snapshot is the panel with no face previewed.
  app_.MoveTo(board.x + 2, board.y + 2);
  app_.AdvanceMs(50);
  const ui::Picture without = form().side_panel();
  int x = 0;
  int y = 0;
  ASSERT_TRUE(form().board_view().FaceCentre(1, &x, &y));
  app_.MoveTo(x, y);
  app_.AdvanceMs(50);
  ASSERT_EQ(form().solitaire().current_tile, 1);
  // More than 30% of the rectangle must change while tile 1 is under the pointer, and none of it
  // once the pointer leaves again.
  EXPECT_GT(ChangedShare(without, form().side_panel(), {17, 374, 60, 76}), 0.3);
  app_.MoveTo(board.x + 2, board.y + 2);
  app_.AdvanceMs(50);
  EXPECT_EQ(ChangedShare(without, form().side_panel(), {17, 374, 60, 76}), 0.0);
}

}  // namespace
}  // namespace mizuto::testing
