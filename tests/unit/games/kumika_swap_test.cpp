// Tests of Kumika swaps: which make lines and what the first clear scores, which slide back, and
// when a swap is refused.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "unit/games/kumika_test_board.h"

namespace mizuto::games::kumika {
namespace {

using testing::Draw;
using testing::MakeBoard;
using testing::Rows;
using testing::Settle;

// Counts cells with the marked flag. It is read right after the done frame, while the cleared
// line's cells are still marked.
int MarkedCells(const Board& board) {
  int n = 0;
  for (int c = 1; c <= kSize; ++c)
    for (int r = 1; r <= kSize; ++r) n += board.at({c, r}).marked ? 1 : 0;
  return n;
}

// marked and points are the expected counts at the first done frame. Across the table the points
// grow by 10 per marked cell past two: 3 cells give 10, 4 give 20, 5 give 30 and 6 give 40.
struct SwapCase {
  const char* name;
  Rows rows;
  CellRef a, b;
  int marked;  // 0: no line, the tiles slide back
  int points;
  // gtest prints the parameter through this operator on failure, so a failing case shows its name.
  friend std::ostream& operator<<(std::ostream& os, const SwapCase& c) { return os << c.name; }
};

// A fixture with no members; it only lets TEST_P receive a SwapCase through GetParam.
class KumikaSwapTable : public ::testing::TestWithParam<SwapCase> {};

// A line is marked and scored at chain 1 when the tiles arrive; no line sends them back for free.
TEST_P(KumikaSwapTable, ClearsAtChainOneOrSlidesBack) {
  const SwapCase& c = GetParam();
  Board board = MakeBoard(c.rows);
  // Drawn before the swap so that a slide-back can be checked to restore every kind.
  const std::string before = Draw(board);
  core::RandomGenerator rng(3);
  // BeginSwap is expected to accept every pair in the table, even a cell with itself; whether a
  // line results shows only in the frames.
  ASSERT_TRUE(board.BeginSwap(c.a, c.b));
  FrameEvents e;
  int frames = 0;
  while (!e.done && !e.noway && frames++ < 1000) e = board.Frame(1.0f, rng);
  if (c.marked > 0) {
    ASSERT_TRUE(e.done);
    EXPECT_EQ(MarkedCells(board), c.marked);
    EXPECT_EQ(board.chain_level(), 1);
    EXPECT_EQ(board.last_points(), c.points);
    EXPECT_EQ(board.score(), static_cast<std::uint32_t>(c.points));
    EXPECT_TRUE(board.CanGoBack());
    return;
  }
  // A swap without a line must end in noway, not run out the frame cap.
  ASSERT_TRUE(e.noway);
  // Settling after the noway frame plays out the slide back. It must report no second noway and no
  // done.
  const auto s = Settle(board, 1.0f, rng);
  EXPECT_EQ(s.noway, 0) << "only one swap back";
  EXPECT_EQ(s.done, 0);
  EXPECT_EQ(Draw(board), before);
  EXPECT_EQ(board.score(), 0u);
  EXPECT_FALSE(board.CanGoBack());
  // Both swapped cells must end drawn at their targets, so no slide is left half done.
  for (const CellRef cell : {c.a, c.b}) {
    EXPECT_EQ(board.at(cell).x, board.at(cell).tx);
    EXPECT_EQ(board.at(cell).y, board.at(cell).ty);
  }
}

// Each case name becomes part of the test name, so names use letters only, as gtest parameter
// names allow. In CrossingAT a 6 lands on {3,3}, completing row 3 in columns 1 to 3 and column 3
// in rows 2 to 4; {3,3} belongs to both lines, so 5 cells are marked. In TwoLinesOneByEachTile,
// 667677 becomes 666777, one line per moved tile.
INSTANTIATE_TEST_SUITE_P(
    Boards, KumikaSwapTable,
    ::testing::Values(SwapCase{"ThreeAcross",
                               {"........", "........", "........", "........", "........",
                                "........", "........", "66.6...."},
                               {3, 1},
                               {4, 1},
                               3,
                               10},
                      SwapCase{"FourUpByASwapAcross",
                               {"........", "........", "........", "........", "..6.....",
                                "...6....", "..6.....", "..6....."},
                               {3, 3},
                               {4, 3},
                               4,
                               20},
                      SwapCase{"ThreeDownByASwapAcross",
                               {"........", "........", "........", "......6.", ".....6..",
                                "......6.", "........", "........"},
                               {6, 4},
                               {7, 4},
                               3,
                               10},
                      SwapCase{"CornerOfAnL",
                               {"........", "........", "........", "........", "........",
                                "..6.....", "..6.....", "66.6...."},
                               {3, 1},
                               {4, 1},
                               5,
                               30},
                      SwapCase{"CrossingAT",
                               {"........", "........", "........", "........", "..6.....",
                                "66.6....", "..6.....", "........"},
                               {3, 3},
                               {4, 3},
                               5,
                               30},
                      SwapCase{"TwoLinesOneByEachTile",
                               {"........", "........", "........", "........", "........",
                                "........", "........", "667677.."},
                               {3, 1},
                               {4, 1},
                               6,
                               40},
                      SwapCase{"TwoEqualTiles",
                               {"........", "........", "........", "........", "........",
                                "........", "........", "..66...."},
                               {3, 1},
                               {4, 1},
                               0,
                               0},
                      SwapCase{"NoLineAtAll",
                               {"........", "........", "........", "........", "........",
                                "........", "........", "........"},
                               {5, 5},
                               {5, 6},
                               0,
                               0},
                      SwapCase{"ACellWithItself",
                               {"........", "........", "........", "........", "........",
                                "........", "........", "66.6...."},
                               {3, 1},
                               {3, 1},
                               0,
                               0}),
    [](const auto& info) { return std::string(info.param.name); });

// accepted is what BeginSwap should return for a and b on an idle board.
struct PairCase {
  const char* name;
  CellRef a, b;
  bool accepted;
};

// Accepted pairs are orthogonal neighbours in either order and a cell with itself. Diagonals,
// cells two apart and cells off the 1..kSize board (column 9, row 0) are refused.
TEST(KumikaSwapPairs, OnlyNeighboursAcrossOrDownOrTheCellItself) {
  const PairCase cases[] = {
      {"right", {3, 3}, {4, 3}, true},
      {"left", {4, 3}, {3, 3}, true},
      {"up", {3, 3}, {3, 4}, true},
      {"down", {3, 4}, {3, 3}, true},
      {"itself", {3, 3}, {3, 3}, true},
      {"diagonal", {3, 3}, {4, 4}, false},
      {"two apart", {3, 3}, {5, 3}, false},
      {"off the right", {8, 3}, {9, 3}, false},
      {"off the bottom", {3, 1}, {3, 0}, false},
  };
  for (const PairCase& c : cases) {
    // Each case gets a fresh board, since an accepted swap leaves the board animating.
    Board board = MakeBoard({"........", "........", "........", "........", "........", "........",
                             "........", "........"});
    EXPECT_EQ(board.BeginSwap(c.a, c.b), c.accepted) << c.name;
    // Animating follows acceptance: an accepted swap starts at once, and a refused one leaves the
    // board idle.
    EXPECT_EQ(board.Animating(), c.accepted) << c.name;
  }
}

struct PhaseCase {
  const char* name;
  std::function<bool(const Board&)> reached;
};

TEST(KumikaSwapRefused, WhileSwapFlashFallOrFadeRuns) {
  // Each predicate detects one phase from the state Board exposes. For the swap phase a swap_first
  // column of 0 is taken as no swap under way. The fade phase is the stretch where fade is still
  // above 0 after the fall has ended.
  const PhaseCase phases[] = {
      {"swap", [](const Board& b) { return b.swap_first().c != 0; }},
      {"flash", [](const Board& b) { return b.flash_counter() > 0; }},
      {"fall", [](const Board& b) { return b.falling(); }},
      {"fade after the fall", [](const Board& b) { return !b.falling() && b.fade() > 0; }},
  };
  for (const PhaseCase& phase : phases) {
    Board board = MakeBoard({"........", "........", "........", "........", "........", "........",
                             "........", "66.6...."});
    // Keeps the refill from forming lines, so the Settle below ends after this one clear.
    testing::QuietRefill(board);
    core::RandomGenerator rng(5);
    ASSERT_TRUE(board.BeginSwap({3, 1}, {4, 1}));
    int frames = 0;
    while (!phase.reached(board) && frames++ < 1000) board.Frame(1.0f, rng);
    ASSERT_TRUE(phase.reached(board)) << phase.name;
    // {6,6} and {6,7} are background neighbours, so this pair is refused here only because a phase
    // is running.
    EXPECT_FALSE(board.BeginSwap({6, 6}, {6, 7})) << phase.name;
    Settle(board, 1.0f, rng);
    // After settling, the same pair is accepted, which ties the refusal to the phase.
    EXPECT_TRUE(board.BeginSwap({6, 6}, {6, 7})) << phase.name;
  }
}

}  // namespace
}  // namespace mizuto::games::kumika
