// The rules of a two-player match: points of a tile, turns, the winner, and the boards a peer
// may send.
#include <gtest/gtest.h>

#include "games/twoplayer/match.h"
#include "games/twoplayer/peer_board.h"

namespace mizuto::games {
namespace {

// Credit adds a tile's points to a player and TakeBack subtracts them: two 9s give player 0 18,
// and taking one back leaves 9.
TEST(TwoPlayerMatchTest, PointmatchScoresASuitTileItsRankAndAnyOtherTileFive) {
  const struct {
    int tile;
    int points;
  } cases[] = {
      {1, 1},    {33, 9},  // the first suit: 1 and 9
      {37, 1},   {108, 9},  // the last suit
      {109, 5},  {116, 5},  // flowers and seasons
      {117, 5},  {144, 5},  // dragons and winds
  };
  for (const auto& c : cases) EXPECT_EQ(TilePoints(c.tile), c.points) << c.tile;
  Match match;
  match.Begin(6, 0, 0);
  match.Credit(0, 33);
  match.Credit(0, 33);
  match.Credit(1, 117);
  EXPECT_EQ(match.score(0), 18);
  EXPECT_EQ(match.score(1), 5);
  match.TakeBack(0, 33);
  EXPECT_EQ(match.score(0), 9);
}

// SwitchTurns takes the clock in ms: player 0 thinks 50 s, player 1 10 s, so player 1 wins despite
// no pairs.
TEST(TwoPlayerMatchTest, QuickTurnsAreWonByTheSmallerThinkingTimeEvenWithFewerPairs) {
  Match match;
  match.Begin(2, 0, 0);
  EXPECT_TRUE(match.SwitchTurns(50'000));  // player 1 thought 50 s
  match.Credit(0, 1);
  match.Credit(0, 1);
  EXPECT_TRUE(match.SwitchTurns(60'000));  // player 2 thought 10 s
  // Player 0 has 50 s from the first turn plus 5 s of the turn begun at 60 s.
  EXPECT_EQ(match.ThinkingMs(0, 65'000), 55'000u) << "the running turn counts";
  const MatchEnd end = match.End(60'000);
  EXPECT_EQ(end.winner, 1);
  EXPECT_EQ(end.scores, "(00:50 - 00:10)");
}

// Kind 3 passes the turn at 30, 60 and 90 s of Tick time, leaving player 1 with 25 s of the turn
// begun at 90 s.
TEST(TwoPlayerMatchTest, ThirtySecondTurnsPassWithTheClockAndDeathmatchNeverSwitches) {
  Match timed;
  timed.Begin(3, 0, 0);
  int switches = 0;
  for (std::uint64_t ms = 0; ms <= 95'000; ms += 50) switches += timed.Tick(ms) ? 1 : 0;
  EXPECT_EQ(switches, 3);
  EXPECT_EQ(timed.current_player(), 1);
  EXPECT_EQ(timed.SecondsLeftInTurn(), 25);

  Match free_for_all;
  free_for_all.Begin(5, 0, 0);
  for (std::uint64_t ms = 0; ms <= 95'000; ms += 50) EXPECT_FALSE(free_for_all.Tick(ms));
  EXPECT_FALSE(free_for_all.SwitchTurns(1000));
  EXPECT_EQ(free_for_all.current_player(), 0);
}

// Tiles 1 and 37 are both worth 1, so End reports no winner as -1; kind 6 still passes the turn
// though SwitchTurns returns false.
TEST(TwoPlayerMatchTest, EqualScoresHaveNoWinnerAndPointmatchSwitchesWithoutAnnouncing) {
  Match match;
  match.Begin(6, 0, 0);
  match.Credit(0, 1);
  match.Credit(1, 37);
  EXPECT_EQ(match.End(0).winner, -1);
  EXPECT_EQ(match.End(0).scores, "(1 - 1)");
  EXPECT_FALSE(match.SwitchTurns(100)) << "\"Player Switch !!\" belongs to kinds 1 to 4";
  EXPECT_EQ(match.current_player(), 1);
}

// Four tiles on one row at x 2, 6, 10 and 14, layer 1; each bad case below changes one thing in
// it.
net::BoardMessage FourTiles() {
  net::BoardMessage board;
  board.match_kind = 3;
  board.total_tiles = 4;
  board.tiles_left = 4;
  board.places[1] = {2, 2, 1};
  board.places[2] = {6, 2, 1};
  board.places[3] = {10, 2, 1};
  board.places[4] = {14, 2, 1};
  return board;
}

// Refused: two tiles on one cell, an odd count left, a count that disagrees with the tiles placed,
// tile 5 in a deal of 4, and x 35.
TEST(PeerBoardTest, OnlyABoardOfWholePairsOnFreeCellsIsTaken) {
  ASSERT_TRUE(BoardOfMessage(FourTiles()).has_value());
  const core::Board board = *BoardOfMessage(FourTiles());
  EXPECT_EQ(board.tiles_left, 4);
  EXPECT_EQ(board.grid.at(10, 2, 1), 3);
  EXPECT_EQ(MessageOfBoard(board, 3), FourTiles()) << "sent back as it came";

  net::BoardMessage same_cell = FourTiles();
  same_cell.places[2] = same_cell.places[1];
  net::BoardMessage odd_group = FourTiles();
  odd_group.places[4] = {};
  odd_group.tiles_left = 3;
  net::BoardMessage wrong_count = FourTiles();
  wrong_count.tiles_left = 2;
  net::BoardMessage beyond_total = FourTiles();
  beyond_total.places[5] = {18, 2, 1};
  beyond_total.places[4] = {};
  net::BoardMessage outside = FourTiles();
  outside.places[1] = {35, 2, 1};
  for (const net::BoardMessage& bad : {same_cell, odd_group, wrong_count, beyond_total, outside}) {
    EXPECT_FALSE(BoardOfMessage(bad).has_value());
  }
}

}  // namespace
}  // namespace mizuto::games
