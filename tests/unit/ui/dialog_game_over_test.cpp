// The game-over labels for each kind of result.
#include "ui/dialog_game_over.h"

#include <gtest/gtest.h>

namespace mizuto::ui {
namespace {

// The translator wraps its input in brackets, so each expected string shows which parts were
// translated: "Game Over !" and "Your final time is" are, while "Congratulations !" and the Hall
// of Fame line are not. With two players, the fame label carries the winner or the tie instead of
// Hall of Fame, and an empty winner name means a tie.
TEST(GameOverTest, LabelsFollowTheResult) {
  struct Case {
    const char* what;
    GameOverResult result;
    const char* label1;
    const char* label2;
    const char* enter_fame;  // null: hidden
    const char* final_time;
  };
  const Case cases[] = {
      {"time, no fame",
       {GameOverKind::kTime, "04:31", false, std::nullopt},
       "Congratulations !",
       "You finished the board...",
       nullptr,
       "[Your final time is] 04:31"},
      {"time, fame",
       {GameOverKind::kTime, "04:31", true, std::nullopt},
       "Congratulations !",
       "You finished the board...",
       "And you enter the Hall of Fame !",
       "[Your final time is] 04:31"},
      {"score",
       {GameOverKind::kScore, "1200", true, std::nullopt},
       "   [Game Over !]",
       "",
       "And you enter the Hall of Fame !",
       "[Your final score is] 1200"},
      {"clicks cleared",
       {GameOverKind::kCleared, "", false, std::nullopt},
       "   [Game Over !]",
       "",
       nullptr,
       "[You reached the top ! Great !]"},
      {"two players, winner",
       {GameOverKind::kTime, "", false, TwoPlayerResult{"Aiko", "Aiko 40 - Ben 32"}},
       "Congratulations !",
       "You finished the board...",
       "[And the winner is...] Aiko !",
       "Aiko 40 - Ben 32"},
      {"two players, tie",
       {GameOverKind::kTime, "", true, TwoPlayerResult{"", "36 - 36"}},
       "Congratulations !",
       "You finished the board...",
       "[Same score for both players !]",
       "36 - 36"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TGameOverForm form;
    // Brackets mark exactly which English strings pass through the translator, even though no real
    // translation exists.
    FillGameOver(form, c.result, [](const std::string& english) { return "[" + english + "]"; });
    EXPECT_EQ(form.label1().caption(), c.label1);
    EXPECT_EQ(form.label2().caption(), c.label2);
    // The fame label is visible exactly when the case expects a caption for it.
    EXPECT_EQ(form.enter_fame().visible(), c.enter_fame != nullptr);
    if (c.enter_fame != nullptr) {
      EXPECT_EQ(form.enter_fame().caption(), c.enter_fame);
    }
    EXPECT_EQ(form.final_time().caption(), c.final_time);
    // Every kind of result centres the final line.
    EXPECT_EQ(form.final_time().alignment, TextAlign::kCenter);
  }
}

}  // namespace
}  // namespace mizuto::ui
