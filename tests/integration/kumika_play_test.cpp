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
    form().settings().difficulty.kumika = 1;
    // The edges between tiles pick the pairs; the drag selection has its own test.
    form().settings().flags[persist::MenuFlag::kKumikaDrag] = false;
    ASSERT_TRUE(form().RunCommand("Kumika1Click"));
    ASSERT_EQ(form().game_mode(), GameMode::kKumika);
  }
  app::TMz& form() { return app_.form(); }
  const games::kumika::Board& board() {
    return static_cast<const games::Kumika&>(form().game()).board();
  }
  // A swap across or up that scores (scores == true), or one that makes no line.
  std::optional<std::pair<CellRef, CellRef>> FindSwap(bool scores) {
    for (int c = 1; c <= 8; ++c) {
      for (int r = 1; r <= 8; ++r) {
        for (const CellRef other : {CellRef{c + 1, r}, CellRef{c, r + 1}}) {
          if (other.c > 8 || other.r > 8) continue;
          games::kumika::Board trial = board();
          core::RandomGenerator random(1);
          if (!trial.BeginSwap({c, r}, other)) continue;
          for (int i = 0; i < 2000 && trial.Animating(); ++i) trial.Frame(1.0f, random);
          if ((trial.score() > 0) == scores) return std::pair{CellRef{c, r}, other};
        }
      }
    }
    return std::nullopt;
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

}  // namespace
}  // namespace mizuto::testing
