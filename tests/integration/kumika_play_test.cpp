// Kumika played through the form with the pointer: a swap on the edge between two tiles makes a
// line and scores, a swap without a line slides back, and Back takes the swap back at a penalty.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "app/layout_keys.h"
#include "games/kumika/kumika_game.h"
#include "support/headless_app.h"

namespace mizuto::testing {
namespace {

using core::GameMode;
using games::kumika::CellRef;

class KumikaPlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app_.Start();
    form().settings().difficulty["DifficultyKumika"] = 1;
    // The edges between tiles pick the pairs; the drag selection has its own test.
    form().settings().flags[persist::MenuFlag::kKumikaDrag] = false;
    ASSERT_TRUE(form().RunCommand("Kumika1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kKumika);
  }
  app::TMz& form() { return app_.form(); }
  const games::kumika::Board& board() {
    return static_cast<const games::Kumika&>(form().game()).board();
  }
  // The board after the swap of a and b and its chain, or nothing when they cannot swap.
  std::optional<games::kumika::Board> Trial(CellRef a, CellRef b) {
    games::kumika::Board trial = board();
    core::RandomGenerator random = form().random();
    if (!trial.BeginSwap(a, b)) return std::nullopt;
    for (int i = 0; i < 2000 && trial.Animating(); ++i) trial.Frame(1.0f, random);
    return trial;
  }
  // Every swap across or down.
  template <typename Visit>
  void ForEachSwap(Visit visit) {
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        for (const CellRef other : {CellRef{c + 1, r}, CellRef{c, r + 1}}) {
          if (other.c <= 8 && other.r <= 8) visit(CellRef{c, r}, other);
        }
      }
    }
  }
  // A swap that scores (scores == true), or one that makes no line.
  std::optional<std::pair<CellRef, CellRef>> FindSwap(bool scores) {
    std::optional<std::pair<CellRef, CellRef>> found;
    ForEachSwap([&](CellRef a, CellRef b) {
      if (found) return;
      const auto trial = Trial(a, b);
      if (trial && (trial->score() > board().score()) == scores) found = std::pair{a, b};
    });
    return found;
  }
  // The scoring swap that leaves the fewest moves: a player heading for the end.
  std::optional<std::pair<CellRef, CellRef>> SwapLeavingFewestMoves() {
    std::optional<std::pair<CellRef, CellRef>> best;
    int fewest = 1 << 30;
    ForEachSwap([&](CellRef a, CellRef b) {
      const auto trial = Trial(a, b);
      if (!trial || trial->score() <= board().score() || trial->CountMoves() >= fewest) return;
      fewest = trial->CountMoves();
      best = std::pair{a, b};
    });
    return best;
  }
  // Releases the button on the edge the two cells share, then lets the swap and its chain end.
  void SwapWithThePointer(CellRef a, CellRef b) {
    app_.AdvanceMs(50);
    const games::GridLook& look = *form().game().grid_look();
    int ax = 0, ay = 0, bx = 0, by = 0;
    ASSERT_TRUE(form().board_view().CellCentre(look, {a.c, a.r}, &ax, &ay));
    ASSERT_TRUE(form().board_view().CellCentre(look, {b.c, b.r}, &bx, &by));
    app_.Click((ax + bx) / 2, (ay + by) / 2);
    for (int i = 0; i < 400 && form().game().Moving(); ++i) app_.AdvanceMs(50);
    ASSERT_FALSE(form().game().Moving());
  }

  HeadlessApp app_;
};

TEST_F(KumikaPlayTest, ThePointerOnAnEdgeMarksThePairAReleaseWouldSwapWithTheHand) {
  ASSERT_TRUE(form().settings().flags[persist::MenuFlag::kCoolMouse]);
  app_.AdvanceMs(50);
  const games::GridLook& look = *form().game().grid_look();
  int ax = 0, ay = 0, bx = 0, by = 0;
  ASSERT_TRUE(form().board_view().CellCentre(look, {3, 4}, &ax, &ay));
  ASSERT_TRUE(form().board_view().CellCentre(look, {4, 4}, &bx, &by));
  app_.MoveTo((ax + bx) / 2, (ay + by) / 2);
  const auto& marked = form().board_view().designated_cells();
  const bool left_first = marked[0] == games::GridCell{3, 4};
  EXPECT_EQ(marked[left_first ? 0 : 1], (games::GridCell{3, 4}));
  EXPECT_EQ(marked[left_first ? 1 : 0], (games::GridCell{4, 4}));
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kHand);

  // Off the board nothing is marked and the arrow comes back.
  const ui::Rect board_area = form().bars().rects().board;
  app_.MoveTo(board_area.x + 2, board_area.y + 2);
  EXPECT_EQ(form().board_view().designated_cells()[0], games::GridCell{});
  EXPECT_EQ(form().pointer_shape(), ui::PointerShape::kArrow);
}

TEST_F(KumikaPlayTest, ASwapMakingALineScoresOneWithoutSlidesBackAndBackCostsTen) {
  EXPECT_EQ(form().status().text(), "Kumika started.");
  EXPECT_EQ(form().layout_key(), app::kKumikaEasy);
  EXPECT_FALSE(form().EnabledCommands().back);
  EXPECT_GT(form().table().analysis.moves_left, 0);

  const auto dud = FindSwap(false);
  ASSERT_TRUE(dud);
  const games::kumika::Board before_dud = board();
  SwapWithThePointer(dud->first, dud->second);
  EXPECT_EQ(board().score(), 0u);
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) EXPECT_EQ(board().at({c, r}).kind, before_dud.at({c, r}).kind);
  }

  const auto line = FindSwap(true);
  ASSERT_TRUE(line) << "a started board with moves has a scoring swap";
  SwapWithThePointer(line->first, line->second);
  const std::uint32_t scored = board().score();
  EXPECT_GE(scored, 10u);
  EXPECT_TRUE(form().EnabledCommands().back);
  EXPECT_TRUE(form().bars().toolbar().Enabled(ui::ToolButton::kBack))
      << "the toolbar follows the swap that ended in its frames";
  ASSERT_TRUE(form().RunCommand("BackClick"));
  EXPECT_EQ(board().score(), 0u);
  EXPECT_EQ(board().penalty(), 0u) << "the penalty stops at the score";
  EXPECT_FALSE(form().EnabledCommands().back);
}

TEST_F(KumikaPlayTest, WithDragSelectionAPressedTileSwapsWithTheNeighbourThePointerMovesTo) {
  form().settings().flags[persist::MenuFlag::kKumikaDrag] = true;
  const auto line = FindSwap(true);
  ASSERT_TRUE(line);
  app_.AdvanceMs(50);
  const games::GridLook& look = *form().game().grid_look();
  int ax = 0, ay = 0, bx = 0, by = 0;
  ASSERT_TRUE(form().board_view().CellCentre(look, {line->first.c, line->first.r}, &ax, &ay));
  ASSERT_TRUE(form().board_view().CellCentre(look, {line->second.c, line->second.r}, &bx, &by));
  // Released on the pressed tile: a swap with itself, which makes no line.
  app_.form().OnPointerDown({ax, ay, platform::MouseButton::kLeft, 1, {}});
  app_.form().OnPointerUp({ax, ay, platform::MouseButton::kLeft, 1, {}});
  for (int i = 0; i < 400 && form().game().Moving(); ++i) app_.AdvanceMs(50);
  EXPECT_EQ(board().score(), 0u);
  // Pressed, then moved onto the neighbour: the swap starts there.
  app_.form().OnPointerDown({ax, ay, platform::MouseButton::kLeft, 1, {}});
  app_.form().OnPointerMove({bx, by, platform::MouseButton::kLeft, 0, {}});
  EXPECT_TRUE(form().game().Moving()) << "the swap starts before the button is released";
  app_.form().OnPointerUp({bx, by, platform::MouseButton::kLeft, 1, {}});
  for (int i = 0; i < 400 && form().game().Moving(); ++i) app_.AdvanceMs(50);
  EXPECT_GE(board().score(), 10u);
}

TEST_F(KumikaPlayTest, NoMoveLeftAsksNoGoesBackOneSwapAndYesEndsInTheHall) {
  form().settings().flags[persist::MenuFlag::kEnableHall] = true;
  form().settings().difficulty["DifficultyKumika"] = 2;
  ASSERT_TRUE(form().RunCommand("Kumika1Click"));
  ASSERT_EQ(form().layout_key(), app::kKumikaHard);
  std::optional<std::pair<CellRef, CellRef>> last;
  int swaps = 0;
  while (form().table().analysis.moves_left > 0) {
    last = SwapLeavingFewestMoves();
    ASSERT_TRUE(last) << "moves are counted but none scores";
    SwapWithThePointer(last->first, last->second);
    ASSERT_LT(++swaps, 300) << "seven kinds run out of moves long before";
  }
  ASSERT_TRUE(last);
  const std::uint32_t score = board().score();

  // No takes the last swap back, at its penalty; the same swap then refills the same way.
  app_.dialogs().answers.push_back(app::MessageAnswer::kNo);
  app_.AdvanceMs(1100);
  ASSERT_EQ(form().game_mode(), GameMode::kKumika);
  EXPECT_LT(board().score(), score);
  EXPECT_GT(form().table().analysis.moves_left, 0);
  SwapWithThePointer(last->first, last->second);
  EXPECT_EQ(form().table().analysis.moves_left, 0);

  app_.dialogs().answers.push_back(app::MessageAnswer::kYes);
  app_.AdvanceMs(1100);
  EXPECT_EQ(form().game_mode(), GameMode::kNoGame);
  const std::uint32_t shown = board().score() - board().penalty();
  EXPECT_EQ(app_.dialogs().game_over_kinds.back(), ui::GameOverKind::kScore);
  EXPECT_EQ(app_.dialogs().game_over_texts.back(), "Your final score is " + std::to_string(shown));
  EXPECT_EQ(app_.dialogs().hall_lines.back(), "And you enter the Hall of Fame !");
  EXPECT_EQ(form().hall().Table(app::kKumikaHard)[0].Time, static_cast<int>(shown));
}

}  // namespace
}  // namespace mizuto::testing
