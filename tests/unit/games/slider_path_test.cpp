// Tests of the Slider path search: reachability through empty cells and the order it walks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "games/slider/slider_board.h"
#include "unit/games/slider_test_board.h"

namespace mizuto::games::slider {
namespace {

using testing::Draw;
using testing::MakeBoard;
using testing::Rows;

// Why the path is not one the tile could slide along, or "" when it is: S first, T last, single
// orthogonal steps, no cell twice, every cell between them empty.
std::string PathFault(const Board& board, const std::vector<Cell>& path, Cell s, Cell t) {
  if (path.empty()) return "empty";
  if (path.front() != s) return "does not start at the selection";
  if (path.back() != t) return "does not end at the target";
  std::array<bool, kSize * kSize> seen{};
  for (std::size_t i = 0; i < path.size(); ++i) {
    const Cell c = path[i];
    if (!Board::Inside(c)) return "leaves the board";
    bool& was_seen = seen[static_cast<std::size_t>((c.b - 1) * kSize + (c.a - 1))];
    if (was_seen) return "visits a cell twice";
    was_seen = true;
    if (i > 0 && board.at(c) != 0) return "crosses a tile";
    if (i > 0 && std::abs(c.a - path[i - 1].a) + std::abs(c.b - path[i - 1].b) != 1)
      return "jumps";
  }
  return "";
}

struct PathCase {
  const char* name;
  Rows rows;
  Cell selected, target;
  bool reachable;
  friend std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << c.name; }
};

class SliderPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(SliderPathTable, FindsAWayExactlyWhenOneExists) {
  const PathCase& c = GetParam();
  const Board board = MakeBoard(c.rows);
  ASSERT_NE(board.at(c.selected), 0) << "the selection must hold a tile";
  ASSERT_EQ(board.at(c.target), 0) << "the target must be empty";
  const std::vector<Cell> path = FindPath(board, c.selected, c.target);
  if (c.reachable) {
    EXPECT_EQ(PathFault(board, path, c.selected, c.target), "") << Draw(board);
  } else {
    EXPECT_TRUE(path.empty()) << Draw(board);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, SliderPathTable,
    ::testing::Values(
        PathCase{"AdjacentTarget",
                 {"1........", ".........", ".........", ".........", "...2.....", ".........",
                  ".........", ".........", "........."},
                 {4, 5}, {5, 5}, true},
        PathCase{"AroundAWallFromBelow",
                 {".........", ".........", "..11111..", "..1...1..", "..1.2.1..", "..1...1..",
                  "..11.11..", ".........", "........."},
                 {5, 5}, {5, 1}, true},
        PathCase{"ThroughAWindingCorridor",
                 {"3........", "22222222.", ".........", ".22222222", ".........",
                  "22222222.", ".........", ".22222222", "........."},
                 {1, 1}, {1, 9}, true},
        PathCase{"TargetInACorner",
                 {"........4", ".........", ".........", ".........", ".........", ".........",
                  ".........", ".........", "6........"},
                 {1, 9}, {9, 9}, true},
        PathCase{"EnclosedTarget",
                 {".........", "...111...", "...1.1...", "...111...", ".........", ".........",
                  ".........", ".........", "5........"},
                 {1, 9}, {5, 3}, false},
        PathCase{"EnclosedTargetOnTheEdge",
                 {"..3.3....", "...3.....", ".........", ".........", ".........", ".........",
                  ".........", ".........", "........2"},
                 {9, 9}, {4, 1}, false},
        PathCase{"EnclosedSelection",
                 {".........", ".........", ".........", ".........", ".........", "......4..",
                  ".....414.", "......4..", "........."},
                 {7, 7}, {1, 1}, false},
        PathCase{"BoardCutInTwo",
                 {"1....3...", ".....3...", ".....3...", ".....3...", ".....3...", ".....3...",
                  ".....3...", ".....3...", ".....3..."},
                 {1, 1}, {9, 9}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The search starts at the target and tries the steps toward the selection first, so on a plain
// board it runs across to the selection's column first and then straight up.
TEST(SliderPathOrder, OnAnEmptyBoardGoesAcrossThenUp) {
  Board board;
  board.at({1, 1}) = 2;
  const std::vector<Cell> expected{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                   {2, 5}, {3, 5}, {4, 5}, {5, 5}};
  EXPECT_EQ(FindPath(board, {1, 1}, {5, 5}), expected);
}

// With the way toward the selection blocked the search turns right (the third choice when the
// selection is to the left on the same row), runs to the edge, comes back one row lower and
// climbs round the wall from below: the first way in the order, not the shortest one.
TEST(SliderPathOrder, AroundAnObstacleFollowsTheOrderOfTheNeighbours) {
  const Board board = MakeBoard({"21.......", ".1.......", ".........", ".........", ".........",
                                 ".........", ".........", ".........", "........."});
  const std::vector<Cell> expected{
      {1, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2},
      {9, 2}, {9, 1}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 1}, {3, 1}};
  EXPECT_EQ(FindPath(board, {1, 1}, {3, 1}), expected);
}

// Every order of the table: the selection in each of the eight directions from an open target
// in the middle; the first step is the one the table tries first.
TEST(SliderPathOrder, FirstStepLeadsTowardTheSelection) {
  struct Case {
    Cell selected;
    Cell first_step;
  };
  const Cell target{5, 5};
  for (const Case& c : {Case{{8, 5}, {6, 5}}, Case{{2, 5}, {4, 5}}, Case{{5, 2}, {5, 4}},
                        Case{{5, 8}, {5, 6}}, Case{{8, 2}, {6, 5}}, Case{{8, 8}, {6, 5}},
                        Case{{2, 2}, {4, 5}}, Case{{2, 8}, {4, 5}}}) {
    Board board;
    board.at(c.selected) = 1;
    const std::vector<Cell> path = FindPath(board, c.selected, target);
    ASSERT_GE(path.size(), 2u) << c.selected;
    EXPECT_EQ(path[path.size() - 2], c.first_step) << "selection at " << c.selected;
  }
}

// The second choice of the table shows only when the first is closed.
TEST(SliderPathOrder, SecondChoiceWhenTheFirstIsBlocked) {
  struct Case {
    Cell selected;
    Cell blocked;
    Cell first_step;
  };
  const Cell target{5, 5};
  for (const Case& c : {Case{{8, 5}, {6, 5}, {5, 4}}, Case{{2, 5}, {4, 5}, {5, 4}},
                        Case{{5, 2}, {5, 4}, {4, 5}}, Case{{5, 8}, {5, 6}, {4, 5}},
                        Case{{8, 2}, {6, 5}, {5, 4}}, Case{{8, 8}, {6, 5}, {5, 6}},
                        Case{{2, 2}, {4, 5}, {5, 4}}, Case{{2, 8}, {4, 5}, {5, 6}}}) {
    Board board;
    board.at(c.selected) = 1;
    board.at(c.blocked) = 2;
    const std::vector<Cell> path = FindPath(board, c.selected, target);
    ASSERT_GE(path.size(), 2u) << c.selected;
    EXPECT_EQ(path[path.size() - 2], c.first_step) << "selection at " << c.selected;
  }
}

}  // namespace
}  // namespace mizuto::games::slider
