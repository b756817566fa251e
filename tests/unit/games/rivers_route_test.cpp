// Tests of the Rivers route search, its order of exploration and the slide along a route.
#include "games/rivers/rivers_route.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "unit/games/rivers_test_board.h"

namespace mizuto::games::rivers {
namespace {

using core::Board;
using core::Position;
using testing::AddColumn;
using testing::AddRow;
using testing::At;
using testing::MakeBoard;

// The target is the tile that slides; each expected point list starts at its cell.
constexpr core::TileNumber kOrigin = 1, kTarget = 2;

// Copies only the first point_count entries; the rest of the points array is not part of the
// route.
std::vector<Position> PointsOf(const Route& route) {
  return {route.points.begin(), route.points.begin() + route.point_count};
}

// The two top rows of a block (Y = y and y + 2, X 6..28) with the origin and the target at the
// two ends of the first row, and the rows above it walled between them (X 8..26).
Board TopRowsWithEnds(int y, std::initializer_list<int> walled_rows = {}) {
  // Tile numbers run on from 5. Row y holds ten tiles at x 8..26 (5..14) and row y + 2 holds
  // twelve at x 6..28 (15..26), so walled rows start at 27 and take ten numbers each.
  Board b = MakeBoard({{kOrigin, 6, y, 1}, {kTarget, 28, y, 1}});
  AddRow(b, y, 1, 8, 26, 5);
  AddRow(b, y + 2, 1, 6, 28, 15);
  int next = 27;
  for (const int row : walled_rows) {
    AddRow(b, row, 1, 8, 26, next);
    next += 10;
  }
  return b;
}

// The two right columns of an Easy block (X 26 and 28, Y 4..16) with the origin and the target
// at the two ends of the outer one, and the columns beside it walled between them (Y 6..14).
Board RightColumnsWithEnds(std::initializer_list<int> walled_columns) {
  // Column 28 between the ends holds y 6..14, five tiles (5..9), and column 26 holds y 4..16,
  // seven tiles (10..16). Walls therefore start at 17 and take five numbers each.
  Board b = MakeBoard({{kOrigin, 28, 4, 1}, {kTarget, 28, 16, 1}});
  AddColumn(b, 28, 1, 6, 14, 5);
  AddColumn(b, 26, 1, 4, 16, 10);
  int next = 17;
  for (const int column : walled_columns) {
    AddColumn(b, column, 1, 6, 14, next);
    next += 5;
  }
  return b;
}

// Both ends lie on layer 2 with every layer-1 cell of row 5 filled, so the route has to run on
// layer 2.
Board LayerTwoPairOverFullRow() {
  Board b = MakeBoard({{kOrigin, 10, 5, 2}, {kTarget, 16, 5, 2}});
  AddRow(b, 5, 1, 6, 28, 20);
  return b;
}

// points runs from the target's cell to the cell beside the origin where the target stops.
struct RouteCase {
  std::string what;
  Board board;
  std::optional<std::vector<Position>> points;  // nullopt: refused
};

// Rows grow downward: the row above a block is y - 2. The cases expect right before left, y + 2
// before y - 2, an earlier turn to beat a shorter route, and at most three segments. The outer
// limits are edge row 0 for the Easy-style rows, 1 for Hard's odd rows, and edge column 34.
TEST(RiversRoute, FindsTheFirstRouteInSearchOrderWithItsExactPoints) {
  const RouteCase cases[] = {
      {"adjacent tiles: the tile stays where it is",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 12, 8, 1}}),
       {{At(12, 8), At(12, 8)}}},
      {"one segment across empty cells",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 16, 8, 1}}),
       {{At(16, 8), At(12, 8)}}},
      {"one segment to the left once every route to the right failed",
       MakeBoard({{kOrigin, 16, 8, 1}, {kTarget, 10, 8, 1}}),
       {{At(10, 8), At(14, 8)}}},
      {"two segments, the turn one cell past the origin's neighbour",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 14, 12, 1}, {5, 12, 10, 1}}),
       {{At(14, 12), At(14, 8), At(12, 8)}}},
      {"two segments turning at the origin's neighbour",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 12, 12, 1}}),
       {{At(12, 12), At(12, 8), At(12, 8)}}},
      {"an earlier first turn wins over a shorter route",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 14, 12, 1}}),
       {{At(14, 12), At(12, 12), At(12, 8), At(12, 8)}}},
      {"right is tried before left",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 10, 12, 1}, {5, 10, 10, 1}}),
       {{At(10, 12), At(12, 12), At(12, 8), At(12, 8)}}},
      {"down is tried before up",
       MakeBoard({{kOrigin, 10, 8, 1}, {kTarget, 20, 8, 1}, {5, 8, 8, 1}, {6, 12, 8, 1}}),
       {{At(20, 8), At(20, 10), At(10, 10), At(10, 10)}}},
      {"around the block through the free row above it",
       TopRowsWithEnds(4),
       {{At(28, 4), At(28, 2), At(6, 2), At(6, 2)}}},
      {"along the area's edge row when the row above the block is walled",
       TopRowsWithEnds(4, {2}),
       {{At(28, 4), At(28, 0), At(6, 0), At(6, 2)}}},
      {"never past the area's edge row, though the grid goes on", TopRowsWithEnds(4, {2, 0}),
       std::nullopt},
      {"along the area's edge column",
       RightColumnsWithEnds({30, 32}),
       {{At(28, 16), At(34, 16), At(34, 4), At(30, 4)}}},
      {"never past the area's edge column", RightColumnsWithEnds({30, 32, 34}), std::nullopt},
      {"Hard's odd rows: along row 1",
       TopRowsWithEnds(5, {3}),
       {{At(28, 5), At(28, 1), At(6, 1), At(6, 3)}}},
      {"Hard's odd rows: never row -1", TopRowsWithEnds(5, {3, 1}), std::nullopt},
      {"a pair that needs four segments",
       MakeBoard({{kOrigin, 10, 8, 1},
                  {5, 12, 8, 1},
                  {6, 10, 10, 1},
                  {7, 10, 6, 1},
                  {kTarget, 20, 8, 1},
                  {9, 18, 8, 1},
                  {10, 22, 8, 1},
                  {11, 20, 10, 1}}),
       std::nullopt},
      {"a target walled in on four sides",
       MakeBoard({{kOrigin, 10, 8, 1},
                  {kTarget, 20, 8, 1},
                  {5, 18, 8, 1},
                  {6, 22, 8, 1},
                  {7, 20, 6, 1},
                  {8, 20, 10, 1}}),
       std::nullopt},
      {"layer 2 passes over the tiles beneath",
       LayerTwoPairOverFullRow(),
       {{At(16, 5, 2), At(12, 5, 2)}}},
      {"layers differ, even side by side", MakeBoard({{kOrigin, 10, 5, 1}, {kTarget, 12, 5, 2}}),
       std::nullopt},
      {"the target was removed", MakeBoard({{kOrigin, 10, 8, 1}}), std::nullopt},
      {"the origin was removed", MakeBoard({{kTarget, 10, 8, 1}}), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_GT(testing::ConsistentTileCount(c.board), 0) << "the case's board is malformed";
    const Board before = c.board;
    // The cases are const, so the search runs on each board exactly as built.
    const std::optional<Route> route = FindRoute(c.board, kOrigin, kTarget);
    ASSERT_EQ(route.has_value(), c.points.has_value());
    if (route) {
      EXPECT_EQ(PointsOf(*route), *c.points);
    }
    // Allowed or not does not depend on which tile was picked first.
    EXPECT_EQ(FindRoute(c.board, kTarget, kOrigin).has_value(), c.points.has_value());
    EXPECT_EQ(c.board, before) << "a probe must not move tiles";
  }
}

// A tile given as both ends is expected to be refused.
TEST(RiversRoute, ATileNeverReachesItself) {
  const Board b = MakeBoard({{kOrigin, 10, 8, 1}});
  EXPECT_FALSE(FindRoute(b, kOrigin, kOrigin));
}

// Steps start after the first point and move two cells along x or y up to each next point. A point
// equal to the one before adds nothing, so adjacent tiles give no steps. On layer 2, y 11 to 5
// gives 9, 7 and 5; x 20 to 14 gives 18, 16 and 14; then y 7 follows.
TEST(RiversRoute, SlideStepsWalkEveryLegTwoCellsAtATime) {
  struct Case {
    std::string what;
    Route route;
    std::vector<Position> steps;
  } const cases[] = {
      {"adjacent tiles", {{At(12, 8), At(12, 8)}, 2}, {}},
      {"one segment", {{At(16, 8), At(12, 8)}, 2}, {At(14, 8), At(12, 8)}},
      {"three segments ending beside a turn",
       {{At(14, 12), At(12, 12), At(12, 8), At(12, 8)}, 4},
       {At(12, 12), At(12, 10), At(12, 8)}},
      {"three segments on layer 2",
       {{At(20, 11, 2), At(20, 5, 2), At(14, 5, 2), At(14, 7, 2)}, 4},
       {At(20, 9, 2), At(20, 7, 2), At(20, 5, 2), At(18, 5, 2), At(16, 5, 2), At(14, 5, 2),
        At(14, 7, 2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SlideSteps(c.route), c.steps);
  }
}

// With row 2 walled the route uses edge row 0. The target at (28, 4) goes up to (28, 0), across to
// (6, 0), and down to (6, 2), just above the origin at (6, 4).
TEST(RiversRoute, SlidingAlongAFoundRouteStopsTheTargetBesideTheOrigin) {
  Board b = TopRowsWithEnds(4, {2});
  const std::optional<Route> route = FindRoute(b, kOrigin, kTarget);
  ASSERT_TRUE(route);
  const std::vector<Position> steps = SlideSteps(*route);
  ASSERT_EQ(steps.size(), 14u);  // up 2, across 11, down 1
  const int tiles = testing::ConsistentTileCount(b);
  // Each step is checked empty before the target moves into it, so the slide never lands on
  // another tile.
  for (const Position p : steps) {
    ASSERT_EQ(b.grid.at(p.x, p.y, p.z), 0) << "the slide runs through empty cells only";
    MoveRiverTile(b, kTarget, p);
  }
  EXPECT_EQ(b.positions[kTarget], At(6, 2));
  EXPECT_EQ(b.grid.at(6, 2, 1), kTarget);
  // Moving step by step leaves the starting cell empty, and no copy of the target is left behind.
  EXPECT_EQ(b.grid.at(28, 4, 1), 0);
  EXPECT_EQ(testing::ConsistentTileCount(b), tiles);
}

}  // namespace
}  // namespace mizuto::games::rivers
