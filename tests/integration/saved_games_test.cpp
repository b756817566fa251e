// Saved games through the form: a game saved from the menu and loaded into a fresh start is the
// same game, the Quicksave of Exit resumes at the next start, a saved game named on the command
// line starts, and damaged files are refused with a message while the game in progress goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/layout_keys.h"
#include "games/kumika/kumika_game.h"
#include "games/slider/slider_game.h"
#include "persist/saved_game_file.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

namespace fs = std::filesystem;
using core::GameMode;
using persist::MenuFlag;

// Everything of a game that a saved game must bring back.
struct Snapshot {
  // A default-constructed Snapshot has mode value-initialised and no layout, so every field the
  // comparisons rely on is filled only by Take.
  GameMode mode{};
  int layout_key = 0;
  core::SavedGame saved;
  std::uint32_t penalty = 0;
  // The defaulted equality compares every member in order, so two snapshots differ as soon as the
  // mode, the layout key, any part of the saved state or the penalty seconds differ.
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

// Reads the mode and layout key from the form, lets the running game write its own state into the
// snapshot, and copies the clock's penalty; it calls form.game(), so a game must be in progress.
Snapshot Take(app::TMz& form) {
  Snapshot s;
  s.mode = form.game_mode();
  s.layout_key = form.layout_key();
  form.game().SaveState(s.saved);
  s.penalty = form.table().clock.penalty_seconds;
  return s;
}

class SavedGamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings lines are written before the first start, and the extra layout file sits in the
    // Layouts folder so that every start in this folder finds it.
    folder_ = ProgramFolderWithSettings({"FirstLaunch=2", "PlayMusic=0"});
    WriteFourFreeTilesLayout(folder_ / "Layouts" / "Four Corners.lay");
    Open();
  }
  void TearDown() override {
    // The application goes first, so whatever it does while shutting down still finds its folder;
    // only then is the folder removed.
    app_.reset();
    fs::remove_all(folder_);
  }
  // A start of the program in the same folder, as after a restart.
  void Open(std::vector<std::string> arguments = {}) {
    // KeepFolder stops the old instance from deleting the folder the next start reuses. The first
    // RequestClose ends any game in progress, and the second closes the program, as in the
    // settings tests.
    if (app_) {
      app_->KeepFolder();
      app_->form().RequestClose();
      app_->form().RequestClose();
    }
    // The arguments become the command line of the new start; the old instance is destroyed when
    // this assignment replaces it.
    app_ = std::make_unique<HeadlessApp>(folder_, std::move(arguments));
    app_->Start();
  }
  app::TMz& form() { return app_->form(); }
  // Removes the pair Hint shows, with two clicks.
  void PlayHintedPair() {
    app_->AdvanceMs(100);  // a clock tick counts the moves Hint steps through
    ASSERT_TRUE(form().RunCommand("HintClick"));
    // The hint pair is read straight after HintClick; tile number 0 in first means Hint found
    // nothing, and the test stops there.
    const core::TileNumber first = form().table().hint.first;
    const core::TileNumber second = form().table().hint.second;
    ASSERT_NE(first, 0);
    // Each click lands on the face centre the board view reports, with 50 ms advanced first so a
    // frame rebuilds the tile geometry.
    for (const core::TileNumber tile : {first, second}) {
      app_->AdvanceMs(50);
      int x = 0, y = 0;
      ASSERT_TRUE(form().board_view().FaceCentre(tile, &x, &y));
      app_->Click(x, y);
    }
    // Waits at most 200 steps of 50 ms, ten seconds, for the removal to finish moving, so that a
    // Snapshot taken next sees the settled board.
    for (int i = 0; i < 200 && form().game().Moving(); ++i) app_->AdvanceMs(50);
  }
  fs::path SaveAs(const std::string& name) {
    // The queued path answers the save dialog. The path is read back from the form afterwards
    // because the file gets its own name: "Test" becomes "Solitaire - Test.miz".
    app_->dialogs().files.push_back((folder_ / "Savegame" / name).string());
    EXPECT_TRUE(form().RunCommand("SaveGameClick"));
    return fs::path(form().last_saved_game());
  }

  fs::path folder_;
  std::unique_ptr<HeadlessApp> app_;
};

TEST_F(SavedGamesTest, ASolitaireGameSavedAndLoadedIsTheSameGameAndBackStillWorks) {
  form().LoadLayoutClick(form().layouts().Find("pagoda144"));
  PlayHintedPair();
  app_->AdvanceMs(3000);
  const Snapshot before = Take(form());
  // At least one pair must be gone, or Back after loading would prove nothing.
  ASSERT_LT(before.saved.board.tiles_left, before.saved.board.tile_count);
  const fs::path file = SaveAs("Test");
  EXPECT_EQ(file.filename(), "Solitaire - Test.miz") << "named by the game";

  Open();
  app_->dialogs().files.push_back(file.string());
  ASSERT_TRUE(form().RunCommand("LoadGameClick"));
  EXPECT_EQ(Take(form()), before);
  // The clock keeps at least the three seconds advanced before saving.
  EXPECT_GE(form().table().clock.elapsed_seconds, 3u);
  // Back undoes the hinted pair, so tiles_left returns to the full count only if the move history
  // was saved with the board.
  ASSERT_TRUE(form().RunCommand("BackClick"));
  EXPECT_EQ(form().table().board.tiles_left, before.saved.board.tile_count)
      << "the history came back with the board";
}

TEST_F(SavedGamesTest, RiversSliderAndKumikaComeBackWithTheirDifficulty) {
  const struct {
    const char* command;
    const char* file;
    int layout_key;
  } cases[] = {
      {"Rivers1Click", "Rivers - Saved.miz", app::kRiversEasy},
      {"Slider1Click", "Slider - Saved.miz", app::kSliderHard},
      {"Kumika1Click", "Kumika - Saved.miz", app::kKumikaHard},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Difficulties other than the defaults, which the loaded game must bring back.
    form().settings().difficulty["DifficultyRivers"] = 1;
    form().settings().difficulty["DifficultySlider"] = 3;
    form().settings().difficulty["DifficultyKumika"] = 2;
    ASSERT_TRUE(form().RunCommand(c.command));
    app_->AdvanceMs(1000);
    const Snapshot before = Take(form());
    // Difficulty 1 gives the easy Rivers key, Slider at 3 and Kumika at 2 give their hard keys;
    // the loaded game must come back with these keys although the next start sets other
    // difficulties.
    EXPECT_EQ(before.layout_key, c.layout_key);
    const fs::path file = SaveAs("Saved");
    EXPECT_EQ(file.filename(), c.file);
    Open();
    // The next start plays the defaults again until the saved game says otherwise.
    form().settings().difficulty["DifficultyRivers"] = 3;
    form().settings().difficulty["DifficultySlider"] = 1;
    form().settings().difficulty["DifficultyKumika"] = 1;
    // Loads without the file dialog and returns whether the file was accepted.
    ASSERT_TRUE(form().LoadGameFile(file.string()));
    EXPECT_EQ(Take(form()), before);
    // The file chose the variant; the difficulty chosen for new games stays.
    EXPECT_EQ(form().settings().difficulty["DifficultyRivers"], 3);
    EXPECT_EQ(form().settings().difficulty["DifficultySlider"], 1);
    EXPECT_EQ(form().settings().difficulty["DifficultyKumika"], 1);
  }
}

TEST_F(SavedGamesTest, ExitSavesTheQuicksaveThatTheNextStartResumesOnlyWithTheOptionOn) {
  for (const bool quicksave : {true, false}) {
    SCOPED_TRACE(quicksave ? "on" : "off");
    // Removing the folder each round means the existence check sees only a file written by this
    // round's close.
    fs::remove_all(folder_ / "Savegame");
    form().settings().flags[MenuFlag::kAutoSave] = quicksave;
    form().LoadLayoutClick(form().layouts().Find("pagoda144"));
    PlayHintedPair();
    const Snapshot before = Take(form());
    // One RequestClose only ends the game here, so the same instance goes on into Open, which
    // keeps its folder.
    form().RequestClose();  // Exit ends the game, saving it first
    EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
    EXPECT_EQ(fs::exists(folder_ / "Savegame" / "Quicksave.miz"), quicksave);
    Open();
    if (quicksave) {
      EXPECT_EQ(Take(form()), before);
    } else {
      EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
    }
  }
}

TEST_F(SavedGamesTest, EveryEndingOfTheProgramSavesTheQuicksave) {
  const struct {
    const char* name;
    void (app::TMz::*end)();
  } endings[] = {
      {"Exit, Esc or the close button", &app::TMz::RequestClose},
      {"a termination signal", &app::TMz::Terminate},
  };
  for (const auto& ending : endings) {
    SCOPED_TRACE(ending.name);
    fs::remove_all(folder_ / "Savegame");
    form().settings().flags[MenuFlag::kAutoSave] = true;
    form().LoadLayoutClick(form().layouts().Find("pagoda144"));
    PlayHintedPair();
    const Snapshot before = Take(form());
    (form().*ending.end)();
    EXPECT_TRUE(fs::exists(folder_ / "Savegame" / "Quicksave.miz"));
    Open();
    EXPECT_EQ(Take(form()), before);
  }
}

TEST_F(SavedGamesTest, ExitSavesTheQuicksaveOfSolitaireRiversAndSliderOnly) {
  const struct {
    const char* command;
    bool saved;
  } cases[] = {{"RandomSolitaireGame1Click", true},
               {"Rivers1Click", true},
               {"Slider1Click", true},
               {"Kumika1Click", false},
               {"Memory1Click", false},
               {"Clicks1Click", false}};
  // Set once for all cases, because closing ends only the game and the same instance runs every
  // case.
  form().settings().flags[MenuFlag::kAutoSave] = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    fs::remove_all(folder_ / "Savegame");
    ASSERT_TRUE(form().RunCommand(c.command));
    form().RequestClose();
    EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
    EXPECT_EQ(fs::exists(folder_ / "Savegame" / "Quicksave.miz"), c.saved);
  }
}

TEST_F(SavedGamesTest, AQuicksaveThatCannotBeWrittenKeepsTheGameUntilThePlayerLeavesKnowingly) {
  form().settings().flags[MenuFlag::kAutoSave] = true;
  form().LoadLayoutClick(form().layouts().Find("pagoda144"));
  PlayHintedPair();
  // A file where the folder should be: nothing can be written under it.
  fs::remove_all(folder_ / "Savegame");
  // A plain file takes the folder's name, so the Quicksave cannot be created under it.
  std::ofstream(folder_ / "Savegame") << "not a folder";
  // No to the message keeps the game; the second close below answers Yes and leaves without the
  // save.
  app_->dialogs().answers = {app::MessageAnswer::kNo};
  form().RequestClose();
  // Exactly one message: the failed save is reported once per close attempt.
  ASSERT_EQ(app_->dialogs().messages.size(), 1u);
  EXPECT_EQ(app_->dialogs().messages.back().rfind("The game could not be saved:", 0), 0u)
      << app_->dialogs().messages.back();
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire) << "the game stays";

  app_->dialogs().answers = {app::MessageAnswer::kYes};
  form().RequestClose();
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame) << "left knowingly";
}

TEST_F(SavedGamesTest, AnUpperCaseExtensionIsSavedListedAndLoadedLikeAnyOther) {
  form().LoadLayoutClick(form().layouts().Find("pagoda144"));
  PlayHintedPair();
  const Snapshot before = Take(form());
  const fs::path file = SaveAs("Typed.MIZ");
  // The capitals typed in the dialog are not doubled: the game name is put in front and the
  // extension is written as ".miz".
  EXPECT_EQ(file.filename(), "Solitaire - Typed.miz");
  EXPECT_EQ(form().status().text(), "Game saved.");
  // A file named by hand with the extension in capitals.
  fs::copy_file(file, folder_ / "Savegame" / "Solitaire - Copied.MIZ");

  // Both are named without extension, and each resolves to its file whatever the case of the
  // extension.
  for (const char* listed : {"Solitaire - Typed", "Solitaire - Copied"}) {
    SCOPED_TRACE(listed);
    Open();
    app_->dialogs().files.push_back((folder_ / "Savegame" / listed).string());
    ASSERT_TRUE(form().RunCommand("LoadGameClick"));
    EXPECT_EQ(Take(form()), before);
    EXPECT_EQ(form().status().text(), "Game loaded.");
  }
  // A name with no file still runs the command, which returns true; the failure shows only as a
  // message.
  app_->dialogs().files.push_back((folder_ / "Savegame" / "Nowhere").string());
  ASSERT_TRUE(form().RunCommand("LoadGameClick"));
  ASSERT_FALSE(app_->dialogs().messages.empty()) << "a name that finds nothing says so";
  EXPECT_EQ(app_->dialogs().messages.back().rfind("The saved game cannot be read:", 0), 0u);
}

TEST_F(SavedGamesTest, ASavedGameNamedOnTheCommandLineStarts) {
  ASSERT_TRUE(form().RunCommand("Slider1Click"));
  const Snapshot before = Take(form());
  const fs::path file = SaveAs("Line");
  // The saved file's path is the only argument of the new start.
  Open({file.string()});
  EXPECT_EQ(Take(form()), before);
}

TEST_F(SavedGamesTest, ADamagedFileIsRefusedWithAMessageAndTheGameGoesOn) {
  form().LoadLayoutClick(form().layouts().Find("pagoda144"));
  const fs::path good = SaveAs("Good");
  std::string bytes;
  {
    std::ifstream in(good, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Offset of the second line: just past the first CRLF. Each case below edits the good file from
  // there: a new first line, an unknown second line, the first half only, or "vanished" written
  // over the first "pagoda".
  const std::size_t second_line = bytes.find("\r\n") + 2;
  const struct {
    const char* name;
    std::string content;
    const char* message_start;
  } cases[] = {
      {"header", "Mizuto 9.9\r\n" + bytes.substr(second_line),
       "This saved game is optimised for Mizuto 9.9"},
      {"game",
       bytes.substr(0, second_line) + "Unknown\r\n" +
           bytes.substr(bytes.find("\r\n", second_line) + 2),
       "This saved game cannot be loaded:"},
      {"truncated", bytes.substr(0, bytes.size() / 2), "This saved game cannot be loaded:"},
      {"layout",
       bytes.substr(0, bytes.find("pagoda")) + "vanished" + bytes.substr(bytes.find("pagoda") + 6),
       "Can't load saved game. The specified layout ("},
  };
  // A different game is started after saving, so each refused load must leave this Rivers game,
  // not the saved Solitaire one.
  ASSERT_TRUE(form().RunCommand("Rivers1Click"));
  const Snapshot before = Take(form());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder_ / "Savegame" / (std::string(c.name) + ".miz");
    std::ofstream(file, std::ios::binary) << c.content;
    EXPECT_FALSE(form().LoadGameFile(file.string()));
    ASSERT_FALSE(app_->dialogs().messages.empty());
    // rfind with position 0 only matches at the start, so this checks the message begins with the
    // expected text.
    EXPECT_EQ(app_->dialogs().messages.back().rfind(c.message_start, 0), 0u)

        << app_->dialogs().messages.back();
    EXPECT_EQ(Take(form()), before) << "the game in progress goes on";
  }
}

}  // namespace
}  // namespace mizuto::testing
