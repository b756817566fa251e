// A small layout finished with the mouse enters the Hall of Fame under the name typed in its
// window, and the entry reaches "Hallfame.ini" at close: in a program folder, and in a program
// installed into a prefix, which writes only into the player's data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/e2e_program.h"
#include "support/four_tiles_view.h"
#include "support/test_files.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

// Where the game-over box and the Hall of Fame window's score list stand.
constexpr ui::Rect kGameOverBox{310, 320, 310, 170};
// The list shows the name as it is typed; it is the Hall window's part that rests, since the
// caret blinks in the name field.
constexpr ui::Rect kScoreList{270, 280, 390, 230};
constexpr ui::Rect kNameField{338, 538, 108, 22};

class HallOfFameEndToEndTest : public ::testing::TestWithParam<ProgramLayout> {};

TEST_P(HallOfFameEndToEndTest, FinishingALayoutByClickingAndTypingANameStoresTheEntry) {
  ProgramSandbox sandbox(/*first_start=*/false, GetParam());
  const TreeSnapshot installed = Snapshot(sandbox.prefix());
  const auto layout = sandbox.root() / "Four Corners.lay";
  WriteFourFreeTilesLayout(layout);
  // A layout given on the command line is copied in and played at once.
  RunningProgram program(sandbox, {layout.string()});
  const auto window = program.WaitForWindow();
  ASSERT_TRUE(window);
  const auto dealt = WaitForStillPicture(
      *window,
      [](const ui::Picture& shot) {
        for (const int x : kTileColumns) {
          if (!ShowsTileAt(shot, x)) return false;
        }
        return true;
      },
      kBoardArea, sandbox.root() / "dealt.png");
  ASSERT_TRUE(dealt) << "the four tiles were never dealt";

  // Four of one kind are dealt, so clicking them in order removes two pairs.
  ASSERT_TRUE(ClickInWindow(*window, kTileColumns[0], kTileRow));
  const auto first_chosen = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*dealt, shot, TileBox(kTileColumns[0])) > 0.1;
      },
      kBoardArea, sandbox.root() / "first_chosen.png");
  ASSERT_TRUE(first_chosen) << "the first click did not mark the tile";
  ASSERT_TRUE(ClickInWindow(*window, kTileColumns[1], kTileRow));
  const auto first_pair_gone = WaitForStillPicture(
      *window,
      [](const ui::Picture& shot) {
        return !ShowsTileAt(shot, kTileColumns[0]) && !ShowsTileAt(shot, kTileColumns[1]);
      },
      kBoardArea, sandbox.root() / "first_pair_gone.png");
  ASSERT_TRUE(first_pair_gone) << "the first pair was not removed";
  ASSERT_TRUE(ClickInWindow(*window, kTileColumns[2], kTileRow));
  const auto third_chosen = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*first_pair_gone, shot, TileBox(kTileColumns[2])) > 0.1;
      },
      kBoardArea, sandbox.root() / "third_chosen.png");
  ASSERT_TRUE(third_chosen) << "the third click did not mark the tile";
  ASSERT_TRUE(ClickInWindow(*window, kTileColumns[3], kTileRow));
  const auto game_over = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) {
        return ChangedShare(*third_chosen, shot, kGameOverBox) > 0.5;
      },
      kBoardArea, sandbox.root() / "game_over.png");
  ASSERT_TRUE(game_over) << "no game-over box after the last pair";

  ASSERT_TRUE(KeyInWindow(*window, "Return"));  // "Thank you !"
  const auto hall = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*game_over, shot, kScoreList) > 0.5; },
      kScoreList, sandbox.root() / "hall.png");
  ASSERT_TRUE(hall) << "the Hall of Fame window did not open";

  // The window opens with the name field ready: replace "Player1".
  ASSERT_TRUE(KeyInWindow(*window,
                          "BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace "
                          "BackSpace A n n space L e e"));
  const auto named = WaitForStillPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*hall, shot, kNameField) > 0.05; },
      kScoreList, sandbox.root() / "named.png");
  ASSERT_TRUE(named) << "the typed name did not show";
  ASSERT_TRUE(KeyInWindow(*window, "Return"));
  ASSERT_TRUE(WaitForPicture(
      *window,
      [&](const ui::Picture& shot) { return ChangedShare(*named, shot, kScoreList) > 0.5; },
      sandbox.root() / "hall_closed.png"))
      << "the Hall of Fame window stayed open";

  ASSERT_TRUE(RequestWindowClose(*window));
  const auto status = program.WaitForExit();
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, 0);
  const std::string file = ReadFileText(sandbox.user_folder() / "Hallfame.ini");
  const auto section = file.find("[FourCorners]");
  ASSERT_NE(section, std::string::npos) << file.substr(0, 400);
  EXPECT_NE(file.find("Rank1=Ann_Lee ", section), std::string::npos) << file.substr(section, 200);
  if (GetParam() != ProgramLayout::kInstalled) return;

  EXPECT_EQ(ChangedSince(installed, sandbox.prefix()), std::vector<std::string>{})
      << "nothing is written under the install";
  const std::vector<std::string> written = FilesUnder(sandbox.user_folder());
  for (const char* expected :
       {"Favelay.ini", "Hallfame.ini", "Layouts/Four Corners.lay", "Miz20.00.ini"}) {
    EXPECT_NE(std::find(written.begin(), written.end(), expected), written.end())
        << expected << " in " << ::testing::PrintToString(written);
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, HallOfFameEndToEndTest,
                         ::testing::Values(ProgramLayout::kProgramFolder,
                                           ProgramLayout::kInstalled),
                         [](const ::testing::TestParamInfo<ProgramLayout>& info) {
                           return info.param == ProgramLayout::kInstalled ? "Installed"
                                                                          : "ProgramFolder";
                         });

}  // namespace
}  // namespace mizuto::testing
