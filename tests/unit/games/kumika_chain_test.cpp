// Tests of what follows a clear in Kumika: chain scoring after the fall, the same end at any
// frame rate, the move count, and Back with its penalty.
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "unit/games/kumika_test_board.h"

namespace mizuto::games::kumika {
namespace {

using testing::Draw;
using testing::MakeBoard;
using testing::QuietRefill;
using testing::Rows;
using testing::Settle;

// Four up in column 3 (20 at chain 1); the 7 above them falls beside two 7s (20 at chain 2).
const Rows kChainBoard = {"........", "........", "........", "..7.....",
                          "..6.....", "...6....", "..6.....", "776....."};

TEST(KumikaChain, FallMakingALineScoresAtTheNextChainLevel) {
  Board board = MakeBoard(kChainBoard);
  // Without a quiet refill, tiles drawn for the refill could form further lines and add clears
  // beyond the two listed in expected.
  QuietRefill(board);
  core::RandomGenerator rng(1);
  // Swapping {3,3} with {4,3} moves the 6 from column 4 into column 3, where it completes the four
  // sixes in rows 1 to 4.
  ASSERT_TRUE(board.BeginSwap({3, 3}, {4, 3}));
  std::vector<std::pair<int, int>> clears;  // chain level, points
  int frames = 0;
  // Frames run one at a time until the board stops animating. The 10000 cap ends the loop if it
  // never does, so a stuck board shows up as a mismatch in clears rather than a hang.
  while (board.Animating() && frames++ < 10000) {
    // A frame whose events report done is where a clear has been scored. chain_level and
    // last_points are read right then, before a later frame moves on to the next chain.
    if (board.Frame(1.0f, rng).done) clears.emplace_back(board.chain_level(), board.last_points());
  }
  const std::vector<std::pair<int, int>> expected = {{1, 20}, {2, 20}};
  EXPECT_EQ(clears, expected);
  // 40 is the sum of the two clears, 20 + 20, so no other points were added while the board
  // settled.
  EXPECT_EQ(board.score(), 40u);
  // Once settled, each cell must hold a tile, carry neither the marked nor the fresh flag, and be
  // drawn at its target. A leftover on any of these means some phase did not finish.
  for (int c = 1; c <= kSize; ++c) {
    for (int r = 1; r <= kSize; ++r) {
      const Cell& cell = board.at({c, r});
      EXPECT_NE(cell.kind, 0);
      EXPECT_FALSE(cell.marked || cell.fresh);
      EXPECT_EQ(cell.x, cell.tx);
      EXPECT_EQ(cell.y, cell.ty);
    }
  }
}

// Clearing the three sixes in row 1, columns 1 to 3, empties one cell per column. Each of those
// columns moves down by one and takes one new tile at row 8.
TEST(KumikaChain, NewTilesDropInFromAboveTheBoardInQueueOrder) {
  Board board = MakeBoard({"........", "........", "........", "........", "........", "........",
                           "........", "66.6...."});
  // 1, 2 and 4 differ from one another, so the test can tell which column received which queue
  // entry.
  static constexpr std::uint8_t kQueue[] = {1, 2, 4};
  board.SetRefillForTest(kQueue, 3);
  core::RandomGenerator rng(1);
  ASSERT_TRUE(board.BeginSwap({3, 1}, {4, 1}));
  while (board.flash_counter() == 0 && board.Animating()) board.Frame(1.0f, rng);
  while (board.flash_counter() > 0) board.Frame(1.0f, rng);
  // Once the flash has run out the board is expected to be falling. At that moment the new tiles
  // sit at row 8 but are still drawn above it.
  ASSERT_TRUE(board.falling());
  for (int c = 1; c <= 3; ++c) {
    const Cell& top = board.at({c, 8});
    // Column c gets queue entry c - 1: column 1 takes 1, column 2 takes 2, column 3 takes 4.
    EXPECT_EQ(top.kind, kQueue[c - 1]);
    EXPECT_TRUE(top.fresh);
    EXPECT_GT(top.y, top.ty);
    // Background(c, 2) is the tile that was in row 2 before the clear, now expected in row 1 after
    // the one-cell slide.
    EXPECT_EQ(board.at({c, 1}).kind, testing::Background(c, 2)) << "column " << c << " slid down";
  }
  EXPECT_FLOAT_EQ(board.fade(), 1.0f - 0.03f) << "starts at 1 and fades once in the refill's frame";
}

// The first swap of a started board that sets off a chain of at least two clears.
std::optional<std::pair<CellRef, CellRef>> FindChainingSwap(const Board& start,
                                                            std::uint32_t seed) {
  // Only swaps to the right are tried, so c stops one short of kSize to keep c + 1 on the board.
  for (int c = 1; c < kSize; ++c) {
    for (int r = 1; r <= kSize; ++r) {
      // Each candidate runs on its own copy with a freshly seeded generator. A probe leaves start
      // untouched and sees the same draws the caller will see when it replays the swap with this
      // seed.
      Board probe = start;
      core::RandomGenerator rng(seed);
      if (!probe.BeginSwap({c, r}, {c + 1, r})) continue;
      // A highest_chain of at least 2 means a fall made a new line after the first clear.
      if (Settle(probe, 1.0f, rng).highest_chain >= 2)
        return std::pair{CellRef{c, r}, CellRef{c + 1, r}};
    }
  }
  // nullopt when no horizontal swap on this board reaches chain 2.
  return std::nullopt;
}

// The same start and swap are settled at frame factors 0.5, 1 and 2. The first factor's result is
// the reference the others must match in drawing, score and chain level.
TEST(KumikaFrameRate, SameSwapEndsAlikeAtAnyFrameFactor) {
  int chains_checked = 0;
  // Seeds are tried in order until three boards with a chaining swap have been checked, giving up
  // after seed 40.
  for (std::uint32_t seed = 1; seed <= 40 && chains_checked < 3; ++seed) {
    core::RandomGenerator start_rng(seed);
    Board start;
    start.Start(7, start_rng);
    const auto swap = FindChainingSwap(start, seed);
    if (!swap) continue;
    ++chains_checked;
    // Holds the board settled at k = 0.5, the first factor in the list.
    std::optional<Board> reference;
    for (const float k : {0.5f, 1.0f, 2.0f}) {
      Board board = start;
      // Reseeding for each factor gives every run the same draws, so only k differs between them.
      core::RandomGenerator rng(seed);
      ASSERT_TRUE(board.BeginSwap(swap->first, swap->second));
      const auto s = Settle(board, k, rng);
      EXPECT_GE(s.highest_chain, 2);
      // Exactly one sequence_ended event over the whole settle, whatever k, means the chain ran as
      // a single sequence.
      EXPECT_EQ(s.sequences, 1);
      if (!reference) {
        reference = board;
        continue;
      }
      EXPECT_EQ(Draw(board), Draw(*reference)) << "seed " << seed << " k " << k;
      EXPECT_EQ(board.score(), reference->score()) << "seed " << seed << " k " << k;
      EXPECT_EQ(board.chain_level(), reference->chain_level()) << "seed " << seed << " k " << k;
    }
  }
  EXPECT_EQ(chains_checked, 3) << "too few started boards offer a chain";
}

struct MovesCase {
  const char* name;
  Rows rows;
  int moves;
};

TEST(KumikaMoves, CountsCellsWhoseSwapUpOrRightMakesALine) {
  // In the L case cell {3,1} has two swaps that make a line. Right with {4,1} brings that 6 beside
  // the two in row 1, and up with {3,2} brings that 6 down into row 1. In the case with a pair
  // above, swapping {3,2} right puts its 6 under the two 6s in column 4.
  const MovesCase cases[] = {
      {"none left",
       {"........", "........", "........", "........", "........", "........", "........",
        "........"},
       0},
      {"one swap across",
       {"........", "........", "........", "........", "........", "........", "........",
        "66.6...."},
       1},
      {"one swap up reaching a pair above",
       {"........", "........", "........", "........", "...6....", "...6....", "..6.....",
        "........"},
       1},
      {"equal neighbours alone make no move",
       {"........", "........", "........", "........", "........", "........", "........",
        "..66...."},
       0},
      {"an L offers two",
       {"........", "........", "........", "........", "........", "..6.....", "..6.....",
        "66.6...."},
       2},
  };
  // Boards come from MakeBoard without Start, so CountMoves sees exactly the drawn kinds over the
  // matchless background.
  for (const MovesCase& c : cases) EXPECT_EQ(MakeBoard(c.rows).CountMoves(), c.moves) << c.name;
}

TEST(KumikaMoves, AStartedBoardHasNoLine) {
  for (const int kinds : {6, 7}) {
    core::RandomGenerator rng(9);
    Board board;
    board.Start(kinds, rng);
    // A freshly started board is expected to be at rest, with no swap, flash or fall under way.
    EXPECT_FALSE(board.Animating());
    for (int c = 1; c <= kSize; ++c) {
      for (int r = 1; r <= kSize; ++r) {
        const std::uint8_t kind = board.at({c, r}).kind;
        EXPECT_TRUE(kind >= 1 && kind <= kinds);
        // The bounds kSize - 2 keep the reads at c + 2 and r + 2 on the board.
        if (c <= kSize - 2) {
          EXPECT_FALSE(kind == board.at({c + 1, r}).kind && kind == board.at({c + 2, r}).kind);
        }
        if (r <= kSize - 2) {
          EXPECT_FALSE(kind == board.at({c, r + 1}).kind && kind == board.at({c, r + 2}).kind);
        }
      }
    }
  }
}

// Two lines ready: row 1 on the left (swap 3,1 with 4,1) and column 8 on the right (swap 7,4
// with 8,4); each scores 10.
const Rows kTwoSwapsBoard = {"........", "........", "........", ".......6",
                             "......6.", ".......6", "........", "66.6...."};

// score_after_back and penalty_after_back are what Back leaves after the given number of swaps on
// kTwoSwapsBoard.
struct BackCase {
  const char* name;
  int swaps;
  std::uint32_t score_after_back;
  std::uint32_t penalty_after_back;
};

// In both cases the expected penalty equals the score Back restores. It is 0 after one swap, when
// the restored score is 0, and 10 after two, when that score is 10.
TEST(KumikaBack, RestoresBoardAndScoreWithPenaltyStoppingAtTheScore) {
  const BackCase cases[] = {
      {"after the first swap the penalty stops at 0", 1, 0, 0},
      {"after the second swap the penalty is 10", 2, 10, 10},
  };
  // The swaps are applied in order, one per loop pass; the one-swap case uses only the first.
  const std::pair<CellRef, CellRef> swaps[] = {{{3, 1}, {4, 1}}, {{7, 4}, {8, 4}}};
  for (const BackCase& c : cases) {
    Board board = MakeBoard(kTwoSwapsBoard);
    core::RandomGenerator rng(2);
    EXPECT_FALSE(board.Back()) << c.name;
    std::string before_last;
    for (int i = 0; i < c.swaps; ++i) {
      // The refill is made quiet before each swap so that each swap scores exactly 10, which the
      // score check below relies on.
      QuietRefill(board);
      // Taken before every swap, so after the loop it holds the board as it was before the last
      // swap, the one Back should undo.
      before_last = Draw(board);
      ASSERT_TRUE(board.BeginSwap(swaps[i].first, swaps[i].second)) << c.name;
      Settle(board, 1.0f, rng);
      ASSERT_EQ(board.score(), 10u * static_cast<std::uint32_t>(i + 1)) << c.name;
    }
    ASSERT_TRUE(board.CanGoBack()) << c.name;
    EXPECT_TRUE(board.Back()) << c.name;
    EXPECT_EQ(Draw(board), before_last) << c.name;
    EXPECT_EQ(board.score(), c.score_after_back) << c.name;
    EXPECT_EQ(board.penalty(), c.penalty_after_back) << c.name;
    // Only one step back is kept: after a Back, CanGoBack is false and a second Back is refused.
    EXPECT_FALSE(board.CanGoBack()) << c.name;
    EXPECT_FALSE(board.Back()) << c.name;
    EXPECT_FALSE(board.Animating()) << c.name;
  }
}

TEST(KumikaBack, TheSameSwapDropsTheSameNewTilesAgain) {
  // The queue comes from the generator: if Back let the swap draw it again, the tiles would differ.
  core::RandomGenerator rng(17);
  // No quiet refill is set here, so the first swap's new tiles come from rng.
  Board board = MakeBoard({"........", "........", "........", "........", "........", "........",
                           "........", "66.6...."});
  ASSERT_TRUE(board.BeginSwap({3, 1}, {4, 1}));
  Settle(board, 1.0f, rng);
  const std::string first = Draw(board);
  const std::uint32_t first_score = board.score();
  // Back returns the board to its state before the swap, and the same swap is applied again with
  // rng still running, not reseeded.
  ASSERT_TRUE(board.Back());
  ASSERT_TRUE(board.BeginSwap({3, 1}, {4, 1}));
  Settle(board, 1.0f, rng);
  EXPECT_EQ(Draw(board), first);
  EXPECT_EQ(board.score(), first_score);
}

}  // namespace
}  // namespace mizuto::games::kumika
