// An installed program: its own content lies where only the system may write, the player's
// folder adds layouts, pictures, music and languages to it, and every file the program writes
// goes to the player's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "support/e2e_program.h"
#include "support/headless_app.h"
#include "support/test_files.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;

// Each picture of the program's own content is filled with kBlue and only the player's tile set
// with kRed, so reading the pixel at (1,1) of the loaded tile set tells which of the two is in
// use.
const ui::Colour kBlue = ui::Rgb(0, 0, 255);
const ui::Colour kRed = ui::Rgb(255, 0, 0);

// Gathers the caption of each item of one content menu, in menu order, for Lists to search.
std::vector<std::string> Captions(app::TMz& form, ui::ContentMenu menu) {
  std::vector<std::string> captions;
  for (ui::MenuItem* item : form.bars().menus().ContentItems(menu)) {
    captions.push_back(item->caption);
  }
  return captions;
}

bool Lists(const std::vector<std::string>& captions, const std::string& wanted) {
  return std::find(captions.begin(), captions.end(), wanted) != captions.end();
}

class InstalledProgramTest : public ::testing::Test {
 protected:
  InstalledProgramTest() {
    // The program's own content, as an install lays it out.
    const fs::path program = first_->program_folder();
    WritePicture(program / "Backgrounds" / "Blue.bmp", 64, 48, kBlue);
    WritePicture(program / "Tilesets" / "Plain.bmp", 540, 375, kBlue);
    WritePicture(program / "Small" / "Eight.bmp", 256, 32, kBlue);
    WritePicture(program / "Skins" / "bubbles.jpg", 32, 32, kBlue);
    WriteText(program / "Themes" / "Default.txt",
              "[Theme]\r\nName=Default\r\nBackground=Blue.bmp\r\nTileset=Plain.bmp\r\n"
              "Small=Eight.bmp\r\n");
    // What the player added to their own folder.
    fs::create_directories(user_ / "Layouts");
    WriteFourFreeTilesLayout(user_ / "Layouts" / "Mine.lay", "My Corners");
    WritePicture(user_ / "Tilesets" / "Mine.bmp", 540, 375, kRed);
    WriteText(user_ / "Musics" / "Mine.mid", "MThd");
    WriteText(user_ / "Languages" / "Breton.txt", "[Messages]\r\nLanguageCharset=0\r\n");
  }
  // Both apps are dropped before their folders are removed, so nothing still holds files there;
  // program_ is first_'s folder and is removed here explicitly.
  ~InstalledProgramTest() override {
    app_.reset();
    first_.reset();
    fs::remove_all(program_);
    fs::remove_all(user_);
  }

  app::TMz& form() { return app_->form(); }
  // Each call drops the running app first, so a second Start reads back only what the first run
  // left on disk in the same two folders.
  void Start(std::vector<std::string> arguments = {}) {
    app_.reset();
    const std::string program = program_.string() + "/";
    app_ = std::make_unique<HeadlessApp>(
        program_, std::move(arguments),
        platform::ProgramPlaces{program, user_.string() + "/", program});
    app_->KeepFolder();
    app_->Start();
  }
  // Clears the player's four-tile layout by clicking its tiles.
  void PlayMine() {
    form().LoadLayoutClick(form().layouts().Find("Mine"));
    ASSERT_EQ(form().solitaire().board.tile_count, 4);
    // Thirty seconds pass before the first click, so the cleared game's time is 30; the record
    // check after the restart expects exactly that.
    app_->AdvanceMs(30000);
    // A 50 ms step before each click draws a frame, so FaceCentre has current tile geometry to aim
    // at.
    for (int tile = 1; tile <= 4; ++tile) {
      app_->AdvanceMs(50);
      int x = 0;
      int y = 0;
      ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y)) << tile;
      app_->Click(x, y);
    }
  }
  // Four free tiles in the editor, then "Try it".
  void TryALayout() {
    ASSERT_TRUE(form().RunCommand("CreateLayout1Click"));
    const ui::Rect board = form().bars().rects().board;
    // Four points across the board's middle row at 20, 40, 60 and 80 percent of its width; a board
    // 500 wide gives offsets 100, 200, 300 and 400.
    for (const double fx : {0.2, 0.4, 0.6, 0.8}) {
      const int x = board.x + static_cast<int>(board.width * fx);
      const int y = board.y + board.height / 2;
      app_->MoveTo(x, y);
      app_->AdvanceMs(50);
      app_->Click(x, y);
      app_->AdvanceMs(50);
    }
    // The test expects leaving the editor this way to keep the tried layout as "Temporary", which
    // is checked by name and as a written file.
    ASSERT_TRUE(form().RunCommand("Cancel1Click"));
  }

  // The members are declared in this order so that program_ can take first_'s folder, and app_
  // stays empty until Start.
  std::unique_ptr<HeadlessApp> first_ = std::make_unique<HeadlessApp>();
  fs::path program_ = first_->program_folder();
  // The process id keeps the player's folder apart from that of another test process running at
  // once.
  fs::path user_ = fs::temp_directory_path() / ("mizuto-player-" + std::to_string(::getpid()));
  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(InstalledProgramTest, ThePlayersContentJoinsTheMenusAndEveryWriteGoesToThePlayersFolder) {
  // Taken before any start, so every later ChangedSince check compares against the content as laid
  // out in the constructor.
  const auto installed = Snapshot(program_);
  // The layout lies beside the player's folder rather than in it; given on the command line, it is
  // expected to be copied into the player's Layouts.
  const fs::path outside = user_.string() + "-outside.lay";
  WriteFourFreeTilesLayout(outside, "Given");
  Start({outside.string()});

  // Both trees are listed, each name once.
  EXPECT_GT(form().layouts().Find("Mine"), 0);
  EXPECT_GT(form().layouts().Find("pagoda144"), 0);
  EXPECT_GT(form().layouts().Find(outside.stem().string()), 0) << "copied from the command line";
  EXPECT_TRUE(Lists(Captions(form(), ui::ContentMenu::kTileset), "Mine"));
  EXPECT_TRUE(Lists(Captions(form(), ui::ContentMenu::kTileset), "Plain"));
  EXPECT_TRUE(Lists(Captions(form(), ui::ContentMenu::kLanguage), "Breton"));
  const std::vector<std::string> music = Captions(form(), ui::ContentMenu::kMusic);
  EXPECT_TRUE(Lists(music, "Mine")) << ::testing::PrintToString(music);
  EXPECT_TRUE(Lists(music, "Quiet"));

  // The player's tile set is used and kept in the theme.
  ui::MenuItem* mine = nullptr;
  for (ui::MenuItem* item : form().bars().menus().ContentItems(ui::ContentMenu::kTileset)) {
    if (item->caption == "Mine") mine = item;
  }
  ASSERT_NE(mine, nullptr);
  ASSERT_TRUE(form().RunCommand(mine->command, mine));
  EXPECT_EQ(form().pictures().tile_set().GetPixel(1, 1), kRed);

  form().settings().flags[persist::MenuFlag::kEnableHall] = true;
  PlayMine();
  ASSERT_EQ(form().hall().last_rank(), 1);
  TryALayout();
  EXPECT_EQ(form().layouts().Name(form().layout_key()), "Temporary");
  // The save dialog's answer is the folder it proposes plus "Kept", which the expected list below
  // finds as "Savegame/Solitaire - Kept.miz".
  app_->dialogs().on_file_request = [](const ScriptedDialogs::FileRequest& request) {
    return std::optional<std::string>(request.folder + "Kept");
  };
  ASSERT_TRUE(form().RunCommand("SaveGameClick"));
  // The first request ends the running game and only the second asks the host to quit.
  form().RequestClose();  // ends the game
  form().RequestClose();
  ASSERT_TRUE(app_->host().quit_requested());

  EXPECT_EQ(ChangedSince(installed, program_), std::vector<std::string>{})
      << "nothing written into the program's content";
  // Each file the run wrote must be in the player's folder, under the same relative path.
  for (const char* written : {"Miz20.00.ini", "Hallfame.ini", "Favelay.ini", "Themes/Default.txt",
                              "Layouts/Temporary.lay", "Savegame/Solitaire - Kept.miz"}) {
    EXPECT_TRUE(fs::is_regular_file(user_ / written)) << written;
  }
  EXPECT_TRUE(fs::is_regular_file(user_ / "Layouts" / outside.filename()));
  EXPECT_NE(ReadFileText(user_ / "Hallfame.ini").find("[Mine]"), std::string::npos);
  EXPECT_NE(ReadFileText(user_ / "Themes" / "Default.txt").find("Tileset=Mine.bmp"),
            std::string::npos);
  fs::remove(outside);

  // The next start reads the player's files back: the theme's choice and the record.
  Start();
  EXPECT_EQ(form().pictures().tile_set().GetPixel(1, 1), kRed);
  EXPECT_EQ(form().hall().Table(form().layouts().Find("Mine"))[0].Time, 30);
  EXPECT_EQ(ChangedSince(installed, program_), std::vector<std::string>{});
}

}  // namespace
}  // namespace mizuto::testing
