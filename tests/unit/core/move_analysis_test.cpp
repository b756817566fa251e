// Tests of the move count, Hint and the display queries.
#include "core/move_analysis.h"

#include <gtest/gtest.h>

#include "core/solitaire.h"
#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

using testing::MakeBoard;

// Each Placed entry is {tile, x, y, z}. Tiles at different x on layer 1 are all free, and
// moves_left counts one move fewer than the free tiles of a matching group (four free tiles give
// 3). Tiles 4 and 5 never match, a flower with a season never matches, and a tile directly under
// another at the same x and y is not free.
TEST(MoveAnalysis, GroupWithFFreeTilesGivesFMinusOneMoves) {
  struct Case {
    std::initializer_list<testing::Placed> tiles;
    int free_count, moves;
  } const cases[] = {
      {{{1, 2, 2, 1}, {2, 6, 2, 1}, {3, 10, 2, 1}, {4, 14, 2, 1}}, 4, 3},
      {{{1, 2, 2, 1}, {2, 6, 2, 1}, {3, 10, 2, 1}}, 3, 2},
      {{{109, 2, 2, 1}, {111, 6, 2, 1}}, 2, 1},             // two flowers
      {{{109, 2, 2, 1}, {113, 6, 2, 1}}, 2, 0},             // flower and season
      {{{4, 2, 2, 1}, {5, 6, 2, 1}}, 2, 0},                 // neighbouring numbers only
      {{{1, 2, 2, 1}, {2, 2, 2, 2}}, 1, 0},                 // stacked: one free
      {{{1, 2, 2, 1}, {5, 6, 2, 1}, {2, 10, 2, 1}}, 3, 1},  // list order 1, 2, 5
  };
  for (const auto& c : cases) {
    MoveAnalysis a;
    // IsItFree fills `a` in place, so a fresh MoveAnalysis is made for every case and no count
    // carries over.
    IsItFree(MakeBoard(c.tiles), GameMode::kSolitaire, false, a);
    EXPECT_EQ(a.free_count, c.free_count);
    EXPECT_EQ(a.moves_left, c.moves);
  }
}

// Successive hints step through the pairs (1,2), (2,3), (3,4) and then wrap back to (1,2). Each
// call adds 40 seconds, so four calls give 160.
TEST(MoveAnalysis, HintStepsThroughTheMovesAndCosts40SecondsEach) {
  testing::RecordingHost host;
  SolitaireGame game;
  game.board = MakeBoard({{1, 2, 2, 1}, {2, 6, 2, 1}, {3, 10, 2, 1}, {4, 14, 2, 1}});
  const CoreOptions options;
  // RefreshMoves fills the analysis that Hint reads, so it has to run before the first hint.
  game.RefreshMoves(options);
  const std::pair<int, int> expected[] = {{1, 2}, {2, 3}, {3, 4}, {1, 2}};
  for (const auto& pair : expected) {
    ASSERT_TRUE(game.Hint(options, host));
    EXPECT_EQ(game.hint.first, pair.first);
    EXPECT_EQ(game.hint.second, pair.second);
  }
  EXPECT_EQ(game.clock.penalty_seconds, 160u);
}

TEST(MoveAnalysis, HintWithoutMovesChangesNothing) {
  testing::RecordingHost host;
  SolitaireGame game;
  // Tiles 1 and 5 are both free but never match, so the board has no move.
  game.board = MakeBoard({{1, 2, 2, 1}, {5, 6, 2, 1}});
  const CoreOptions options;
  game.RefreshMoves(options);
  EXPECT_FALSE(game.Hint(options, host));
  // A stale count that still says "moves" is recomputed before anything is charged.
  game.analysis.moves_left = 2;
  EXPECT_FALSE(game.Hint(options, host));
  // With no move found, nothing is charged, the hint index stays at 0 and the host is not asked to
  // redraw.
  EXPECT_EQ(game.clock.penalty_seconds, 0u);
  EXPECT_EQ(game.hint.hint_index, 0);
  EXPECT_EQ(host.redraws, 0);
}

// The same board and analysis give no hint in two-player mode but do give one in solitaire. The
// mode alone decides.
TEST(MoveAnalysis, HintOnlyInSolitaire) {
  Board b = MakeBoard({{1, 2, 2, 1}, {2, 6, 2, 1}});
  MoveAnalysis a;
  HintState h;
  IsItFree(b, GameMode::kTwoPlayer, false, a);
  EXPECT_FALSE(Hint(b, GameMode::kTwoPlayer, false, a, h));
  EXPECT_TRUE(Hint(b, GameMode::kSolitaire, false, a, h));
}

TEST(MoveAnalysis, DisplayQueries) {
  // Tile 5 sits directly on tile 1 in the same cell, so tile 1 is covered.
  const Board b = MakeBoard({{1, 10, 10, 1}, {5, 10, 10, 2}});
  // With the last argument true in solitaire, a covered tile shows kBlankFace and cannot be
  // highlighted (0). With it false, or in two-player mode, the covered tile's own face is shown.
  EXPECT_EQ(FaceShown(b, 1, GameMode::kSolitaire, false, true), kBlankFace);
  EXPECT_EQ(FaceShown(b, 5, GameMode::kSolitaire, false, true), FaceOfTile(5));
  EXPECT_EQ(FaceShown(b, 1, GameMode::kSolitaire, false, false), FaceOfTile(1));
  EXPECT_EQ(FaceShown(b, 1, GameMode::kTwoPlayer, false, true), FaceOfTile(1));
  EXPECT_EQ(HighlightedTile(b, 1, GameMode::kSolitaire, false, true), 0);
  EXPECT_EQ(HighlightedTile(b, 5, GameMode::kSolitaire, false, true), 5);
  EXPECT_EQ(HighlightedTile(b, 1, GameMode::kSolitaire, false, false), 1);
}

}  // namespace
}  // namespace mizuto::core
