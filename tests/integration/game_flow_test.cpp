// Game flow headless: new games by command and key, the clock, the status fade, pause and focus.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "app/layout_keys.h"
#include "core/board.h"
#include "platform/key_codes.h"
#include "support/headless_app.h"
#include "support/test_layouts.h"

namespace mizuto::testing {
namespace {

using core::GameMode;

class GameFlowTest : public ::testing::Test {
 protected:
  // Every test starts with no game running and at least one layout available.
  void SetUp() override {
    app_.Start();
    ASSERT_EQ(form().game_mode(), GameMode::kNoGame);
    ASSERT_GT(form().layouts().Count(), 0);
  }
  app::TMz& form() { return app_.form(); }

  HeadlessApp app_;
};

// The copy covers indices 0 to kMaxTiles inclusive, so two deals can be compared by value after
// the board has changed.
std::array<core::Position, core::kMaxTiles + 1> PositionsOf(const app::TMz& form) {
  std::array<core::Position, core::kMaxTiles + 1> copy{};
  for (int t = 0; t <= core::kMaxTiles; ++t) copy[t] = form.solitaire().board.positions[t];
  return copy;
}

// "Pause game when losing focus" is off (its default): it is about the program losing focus.
TEST_F(GameFlowTest, TheClockStandsWhileAQuestionOrAWindowStopsPlay) {
  ASSERT_FALSE(form().settings().flags[persist::MenuFlag::kPauseFocus]);
  // Starts solitaire on layout 1; 2000 ms of play count as 2 seconds.
  form().LoadLayoutClick(1);
  app_.AdvanceMs(2000);
  ASSERT_EQ(form().table().clock.elapsed_seconds, 2u);

  // The Vertical Variation question, answered No after five seconds.
  app_.dialogs().on_message = [this] { app_.AdvanceMs(5000); };
  ASSERT_TRUE(form().RunCommand("VerticalClick"));
  app_.dialogs().on_message = nullptr;
  ASSERT_EQ(app_.dialogs().messages.size(), 1u);
  app_.AdvanceMs(1000);
  // One more second brings the clock only from 2 to 3, so the five seconds under the question were
  // not counted.
  EXPECT_EQ(form().table().clock.elapsed_seconds, 3u);

  // The About window in the game surface, open for five seconds, closed with Esc.
  ASSERT_TRUE(form().RunCommand("AboutClick"));
  // The About window holds the game surface for itself while it is open.
  ASSERT_TRUE(form().windows().exclusive());
  app_.AdvanceMs(5000);
  EXPECT_EQ(form().table().clock.elapsed_seconds, 3u);
  app_.PressKey(platform::vk::kEscape);
  ASSERT_FALSE(form().windows().exclusive());
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  app_.AdvanceMs(1000);
  EXPECT_EQ(form().table().clock.elapsed_seconds, 4u);
}

TEST_F(GameFlowTest, AGameMessageLeavesTheStatusBarWithItsGameAndItsLanguage) {
  ASSERT_TRUE(form().RunCommand("Rivers1Click"));
  ASSERT_TRUE(form().RunCommand("ShuffleClick"));
  app_.AdvanceMs(3000);
  // The shuffle message names its 40-second penalty.
  ASSERT_EQ(form().status().displayed(), "Tiles shuffled. 40 seconds penalty.");
  ASSERT_TRUE(form().RunCommand("StopClick"));
  app_.AdvanceMs(100);
  EXPECT_EQ(form().status().displayed(), "") << "nothing of the stopped game on the start screen";

  // The language files are written while the program runs. The English one has an empty Messages
  // section.
  const auto folder = app_.program_folder() / "Languages";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "German.txt")
      << "[Messages]\r\nDevozidu Rivers started.=Devozidu Rivers gestartet.\r\n";
  std::ofstream(folder / "English.txt") << "[Messages]\r\n";
  form().LoadLanguageClick("German");
  ASSERT_TRUE(form().RunCommand("Rivers1Click"));
  app_.AdvanceMs(3000);
  // The start message of the new game is shown in German.
  ASSERT_EQ(form().status().displayed(), "Devozidu Rivers gestartet.");
  form().LoadLanguageClick("English");
  app_.AdvanceMs(100);
  EXPECT_EQ(form().status().displayed(), "") << "no German left after switching to English";
}

TEST_F(GameFlowTest, NewAndLastGameRestartTheRememberedGame) {
  form().LoadLayoutClick(2);
  // Each game gets its own stored difficulty before the cases run.
  form().settings().difficulty["DifficultyMemory"] = 3;
  form().settings().difficulty["DifficultyRivers"] = 1;
  form().settings().difficulty["DifficultyClicks"] = 2;
  form().settings().difficulty["DifficultySlider"] = 1;
  form().settings().difficulty["DifficultyHashira"] = 2;
  form().settings().difficulty["DifficultyKumika"] = 3;
  // Each key is set, then both commands must start the game that key names and keep the key. The
  // unknown key 1060 falls back to solitaire on layout 2, loaded above.
  const struct {
    int key;
    GameMode mode;
    int key_after;
  } cases[] = {
      {app::kHashiraNormal, GameMode::kHashira, app::kHashiraNormal},
      {app::kKumikaHard, GameMode::kKumika, app::kKumikaHard},
      {1060, GameMode::kSolitaire, 2},  // a key no game owns
      {app::kSliderEasy, GameMode::kSlider, app::kSliderEasy},
      {app::kClicksNormal, GameMode::kClicks, app::kClicksNormal},
      {app::kMemoryHard, GameMode::kMemory, app::kMemoryHard},
      {app::kRiversEasy, GameMode::kRivers, app::kRiversEasy},
  };
  for (const auto& c : cases) {
    for (const char* command : {"NewClick", "LastGame1Click"}) {
      // Stopping first makes each command start a game from the key alone.
      form().Stop();
      form().set_layout_key(c.key);
      ASSERT_TRUE(form().RunCommand(command)) << command;
      EXPECT_EQ(form().game_mode(), c.mode) << c.key << " " << command;
      EXPECT_EQ(form().layout_key(), c.key_after) << c.key << " " << command;
    }
  }
  // Solitaire after another game goes back to the layout played before it.
  form().RandomSolitaireGame1Click();
  // Layout 2 is the one loaded before the other games were played.
  EXPECT_EQ(form().layout_key(), 2);
}

TEST_F(GameFlowTest, ASpecificGameNumberReproducesItsDealAndSaysSo) {
  // The scripted dialog answers with the number 77.
  app_.dialogs().game_number = 77;
  form().NewSpecificGame1Click();
  ASSERT_EQ(form().game_mode(), GameMode::kSolitaire);
  EXPECT_EQ(form().status().text(), "Specific Board started. Random Seed #77");
  EXPECT_GT(form().solitaire().board.tile_count, 0);
  const auto first = PositionsOf(form());

  form().RandomSolitaireGame1Click();
  // A random deal differs from deal 77.
  EXPECT_NE(PositionsOf(form()), first);

  form().NewSpecificGame1Click();
  // The same number deals the same board again.
  EXPECT_EQ(PositionsOf(form()), first);

  // Cancelling the dialog starts nothing, but a number the seed buttons drew stays.
  form().Stop();
  // An empty answer stands for a cancelled dialog.
  app_.dialogs().game_number.reset();
  form().NewSpecificGame1Click();
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  EXPECT_EQ(form().game_number(), 77);
  // A number drawn by the seed buttons before cancelling is kept as the game number, even though
  // no game starts.
  app_.dialogs().drawn_before_cancel = 1234;
  form().NewSpecificGame1Click();
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  EXPECT_EQ(form().game_number(), 1234);
}

TEST_F(GameFlowTest, PausedTimeIsNotCounted) {
  form().RandomSolitaireGame1Click();
  app_.AdvanceMs(5000);
  // 5000 ms of play give 5 seconds; the 30 seconds paused below must add none.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 5u);
  form().PauseClick();
  EXPECT_EQ(form().game_mode(), GameMode::kPaused);
  app_.AdvanceMs(30000);
  form().PauseClick();
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  app_.AdvanceMs(1000);
  // 5 + 1 = 6: only the second after the pause counts.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 6u);
}

TEST_F(GameFlowTest, StatusFadesInOneCharacterPerTickOnlyWithCoolStatus) {
  // The two texts differ in their first letter, so the second pass is a new message and not a
  // repeat.
  for (const bool cool : {true, false}) {
    form().settings().flags[persist::MenuFlag::kCoolStatus] = cool;
    const std::string text = cool ? "twenty characters!!!" : "Twenty characters!!!";
    ASSERT_EQ(text.size(), 20u);
    form().ShowStatus(text);
    app_.AdvanceMs(50);
    EXPECT_EQ(form().status().displayed(), text);
    if (cool) {
      EXPECT_TRUE(form().status().Fading());
      // One tick of 50 ms, then 17 more, leaves the fade still running at 18 ticks.
      app_.AdvanceMs(17 * 50);
      EXPECT_TRUE(form().status().Fading());
      app_.AdvanceMs(50);  // 19 ticks: fully in
    }
    EXPECT_FALSE(form().status().Fading());
    // In both modes the text ends at a brightness of 19 / 20 = 0.95.
    EXPECT_DOUBLE_EQ(form().status().Brightness(), 19.0 / 20.0);
    EXPECT_EQ(form().status().text(), text);
    app_.AdvanceMs(50);  // done: the same message may be shown again
    // The next tick clears the queued text to a space while the shown text stays.
    EXPECT_EQ(form().status().text(), " ");
    EXPECT_EQ(form().status().displayed(), text);
  }
}

TEST_F(GameFlowTest, TheGameStopsWithoutAResultPastNinetyNineMinutes) {
  form().RandomSolitaireGame1Click();
  // The penalty is added to the 5990 seconds: after 9000 ms the total is 5999 and the game still
  // runs.
  form().solitaire().clock.penalty_seconds = 5990;
  app_.AdvanceMs(9000);
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  app_.AdvanceMs(1000);  // 5990 + 10 = 6000 > 99:59
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  // The game stops without a game-over text.
  EXPECT_TRUE(app_.dialogs().game_over_texts.empty());
}

TEST_F(GameFlowTest, FocusLossPausesAndReturnsToTheModeItLeft) {
  form().settings().flags[persist::MenuFlag::kPauseFocus] = true;
  form().RandomSolitaireGame1Click();
  app_.AdvanceMs(2000);
  app_.Focus(false);
  EXPECT_EQ(form().game_mode(), GameMode::kFocusPaused);
  // No frames are drawn while focus is away.
  EXPECT_FALSE(app_.host().frames_on());
  app_.AdvanceMs(20000);
  app_.Focus(true);
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  app_.AdvanceMs(1000);
  // 2 + 1 = 3: the 20 seconds without focus are not counted.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 3u);

  // Paused by the player, then the focus goes and comes back: still paused, no time lost.
  form().PauseClick();
  app_.Focus(false);
  app_.AdvanceMs(10000);
  app_.Focus(true);
  // Focus coming back does not lift a pause the player made.
  EXPECT_EQ(form().game_mode(), GameMode::kPaused);
  form().PauseClick();
  app_.AdvanceMs(1000);
  // 3 + 1 = 4: neither the player's pause nor the focus loss added time.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 4u);
}

TEST_F(GameFlowTest, AQuestionDuringAGamePausesTheClockUntilAnswered) {
  form().settings().flags[persist::MenuFlag::kPauseFocus] = true;
  form().RandomSolitaireGame1Click();
  app_.AdvanceMs(3000);
  // Only the fake clock jumps 30 seconds, without running ticks, while the question is open. The
  // answers queue No first, then Yes.
  app_.dialogs().on_message = [this] { app_.host().fake_clock().AdvanceMs(30000); };
  app_.dialogs().answers.push_back(app::MessageAnswer::kNo);
  form().VerticalClick();
  ASSERT_EQ(app_.dialogs().messages.size(), 1u);
  EXPECT_FALSE(form().options().core.vertical_variation);
  EXPECT_EQ(form().game_mode(), GameMode::kSolitaire);
  app_.AdvanceMs(1000);
  // 3 + 1 = 4, so the 30 seconds under the question were not counted.
  EXPECT_EQ(form().solitaire().clock.elapsed_seconds, 4u);

  app_.dialogs().answers.push_back(app::MessageAnswer::kYes);
  form().VerticalClick();
  EXPECT_TRUE(form().options().core.vertical_variation);
}

TEST_F(GameFlowTest, VerticalVariationTogglesFreelyWithoutAGameAndNotWhilePaused) {
  // Without a game the option toggles at once, and no question is asked.
  form().VerticalClick();
  EXPECT_TRUE(form().options().core.vertical_variation);
  EXPECT_TRUE(app_.dialogs().messages.empty());
  form().RandomSolitaireGame1Click();
  form().PauseClick();
  ASSERT_EQ(form().game_mode(), GameMode::kPaused);
  // While paused the click asks nothing and the option stays as it was.
  form().VerticalClick();
  EXPECT_TRUE(form().options().core.vertical_variation);
  EXPECT_TRUE(app_.dialogs().messages.empty());
}

TEST_F(GameFlowTest, ExitEndsTheGameFirstAndClosesTheProgramSecond) {
  form().RandomSolitaireGame1Click();
  // The first close request only ends the game; the second quits with exit code 0.
  form().RequestClose();
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  EXPECT_FALSE(app_.host().quit_requested());
  form().RequestClose();
  EXPECT_TRUE(app_.host().quit_requested());
  EXPECT_EQ(app_.host().exit_code(), 0);
}

TEST_F(GameFlowTest, TheGameTypeCaptionNamesTheLayoutOrTheGame) {
  form().RandomSolitaireGame1Click();
  // The caption is "- Layout : " followed by the layout's comment.
  EXPECT_EQ(form().game_type(), "- Layout : " + form().layout().comment);
}

TEST(GameFlowStatusTest, TheNoMovesMessageStaysWithItsBoardAndANewGameSaysSo) {
  HeadlessApp headless;
  WriteTowerLayout(headless.program_folder() / "Layouts" / "Tower.lay");
  WriteFourFreeTilesLayout(headless.program_folder() / "Layouts" / "Four Corners.lay");
  headless.Start();
  app::TMz& form = headless.form();
  // Find gives a positive index for a layout that is found.
  const int tower = form.layouts().Find("Tower");
  const int corners = form.layouts().Find("Four Corners");
  ASSERT_GT(tower, 0);
  ASSERT_GT(corners, 0);
  // The same steps run once without stopping the stuck game and once with a Stop before the next
  // layout.
  for (bool stop_first : {false, true}) {
    form.LoadLayoutClick(tower);
    headless.AdvanceMs(3000);
    // The Tower layout offers no moves at its start, so its message appears.
    ASSERT_TRUE(form.solitaire().no_moves_state) << stop_first;
    ASSERT_NE(form.status().displayed().find("SORRY, NO MORE MOVES !!"), std::string::npos);
    if (stop_first) form.Stop();
    form.LoadLayoutClick(corners);
    // The new game's message is queued at once and shown in full two seconds later, in place of
    // the no-moves message.
    EXPECT_EQ(form.status().text(), "New game started.") << stop_first;
    headless.AdvanceMs(2000);
    EXPECT_EQ(form.status().displayed(), "New game started.") << stop_first;
  }
}

}  // namespace
}  // namespace mizuto::testing
