// Tests of Solitaire play: selection, removal, history, Back, Restart and the end of a game.
#include "core/solitaire.h"

#include <gtest/gtest.h>

#include "unit/core/core_test_support.h"

namespace mizuto::core {
namespace {

using testing::MakeBoard;
using Sounds = std::vector<std::string>;

// Tiles 1..4 and 5..8 in a row of free tiles, 9 under 10 (9 blocked), plus a lone 11.
class SolitaireTest : public ::testing::Test {
 protected:
  // Each entry is {tile, x, y, z}. Tile 10 lies on tile 9 at the same x and y, so 9 is blocked.
  void SetUp() override {
    game_.board = MakeBoard({{1, 2, 2, 1},
                             {2, 6, 2, 1},
                             {3, 10, 2, 1},
                             {4, 14, 2, 1},
                             {5, 2, 6, 1},
                             {6, 6, 6, 1},
                             {7, 10, 6, 1},
                             {8, 14, 6, 1},
                             {9, 2, 10, 1},
                             {10, 2, 10, 2},
                             {11, 6, 10, 1},
                             {12, 10, 10, 1}},
                            12);
    // With tile animations off, a removal starts no animation. The last test turns them back on to
    // check that path.
    options_.tile_animations = false;
  }

  // Sets the tile under the pointer and then calls ChoisitPai, the same two steps a click takes.
  PickResult Pick(int tile) {
    game_.current_tile = static_cast<TileNumber>(tile);
    return game_.ChoisitPai(options_, rng_, host_);
  }

  SolitaireGame game_;
  CoreOptions options_;
  RandomGenerator rng_{1};
  testing::RecordingHost host_;
};

// Tile 0 is ignored with no sound, and a blocked tile is refused with "noway". Picking the
// selected tile again deselects it, and a non-matching second tile replaces the first as the only
// selection. Seven picks give six sounds and six selection messages, and no tile is removed.
TEST_F(SolitaireTest, SelectionSteps) {
  EXPECT_EQ(Pick(0), PickResult::kIgnored);
  EXPECT_EQ(Pick(9), PickResult::kRefused);  // covered by tile 10
  EXPECT_EQ(game_.first_selected, 0);
  EXPECT_EQ(Pick(1), PickResult::kSelected);
  EXPECT_EQ(Pick(9), PickResult::kRefused);  // a blocked second keeps the first
  EXPECT_EQ(game_.first_selected, 1);
  EXPECT_EQ(game_.second_selected, 0);
  EXPECT_EQ(Pick(1), PickResult::kDeselected);
  EXPECT_EQ(game_.first_selected, 0);
  EXPECT_EQ(Pick(1), PickResult::kSelected);
  EXPECT_EQ(Pick(5), PickResult::kSelected);  // not matching: 5 is the only selection
  EXPECT_EQ(game_.first_selected, 5);
  EXPECT_EQ(game_.second_selected, 0);
  EXPECT_EQ(host_.sounds, (Sounds{"noway", "select", "noway", "select", "select", "select"}));
  EXPECT_EQ(game_.board.tiles_left, 12);
  EXPECT_EQ(host_.selection_messages, 6);
}

TEST_F(SolitaireTest, NotThisPlayersTurnDoesNothing) {
  game_.current_tile = 1;
  // With false as the last argument the pick is ignored outright, and no sound is played.
  EXPECT_EQ(game_.ChoisitPai(options_, rng_, host_, false), PickResult::kIgnored);
  EXPECT_TRUE(host_.sounds.empty());
}

// Tiles 3 and 1 match, so selecting 3 and then 1 removes both. History stores the first-selected
// tile first, each with the cell it left, and the grid cell and position are cleared together.
TEST_F(SolitaireTest, MatchingPairIsRemovedAndRecorded) {
  Pick(3);
  EXPECT_EQ(Pick(1), PickResult::kRemoved);
  EXPECT_EQ(host_.sounds, (Sounds{"select", "done"}));
  EXPECT_EQ(host_.matched, (std::vector<std::pair<int, int>>{{3, 1}}));
  EXPECT_EQ(game_.board.tiles_left, 10);
  EXPECT_FALSE(game_.board.positions[1].OnBoard());
  EXPECT_EQ(game_.board.grid.at(10, 2, 1), 0);
  EXPECT_EQ(game_.first_selected, 0);
  EXPECT_EQ(game_.history[0], (HistoryRecord{3, 10, 2, 1}));
  EXPECT_EQ(game_.history[1], (HistoryRecord{1, 2, 2, 1}));
  EXPECT_EQ(testing::ConsistentTileCount(game_.board), 10);
}

// History is kept in removal order, and Back restores the most recent pair (6 and 5) and clears
// the hint. A second Back restores 1 and 2, and a third on the full board changes nothing.
TEST_F(SolitaireTest, HistoryOrderAndBackRestoresTheLastPairFirst) {
  Pick(1), Pick(2);
  Pick(6), Pick(5);
  EXPECT_EQ(game_.history[0].tile, 1);
  EXPECT_EQ(game_.history[1].tile, 2);
  EXPECT_EQ(game_.history[2].tile, 6);
  EXPECT_EQ(game_.history[3].tile, 5);
  game_.hint.first = 3;
  game_.Back(host_);
  EXPECT_EQ(game_.board.tiles_left, 10);
  EXPECT_TRUE(game_.board.OnBoard(5));
  EXPECT_TRUE(game_.board.OnBoard(6));
  EXPECT_FALSE(game_.board.OnBoard(1));
  EXPECT_EQ(game_.hint.first, 0);
  game_.Back(host_);
  EXPECT_EQ(game_.board.tiles_left, 12);
  const Board full = game_.board;
  game_.Back(host_);  // full board: nothing to undo
  EXPECT_EQ(game_.board, full);
  EXPECT_EQ(testing::ConsistentTileCount(game_.board), 12);
}

// Three removed pairs are all restored at once. The clock is zeroed from 300 elapsed and 80
// penalty, current_tile is cleared and the host clock restarts once. A full board refuses to
// restart.
TEST_F(SolitaireTest, RestartPutsEveryPairBackAndZeroesTheClock) {
  Pick(1), Pick(2);
  Pick(5), Pick(6);
  Pick(3), Pick(4);
  game_.clock = {300, 80};
  game_.current_tile = 7;
  EXPECT_TRUE(game_.Restart(host_));
  EXPECT_EQ(game_.board.tiles_left, 12);
  EXPECT_EQ(testing::ConsistentTileCount(game_.board), 12);
  EXPECT_EQ(FormatMinSec(game_.clock.Total()), "00:00");
  EXPECT_EQ(game_.current_tile, 0);
  EXPECT_EQ(host_.clock_restarts, 1);
  EXPECT_EQ(host_.statuses.back(), "Game restarted.");
  EXPECT_FALSE(game_.Restart(host_)) << "a full board cannot restart";
}

// In two-player mode Back does not return the pair, but it still clears no_moves_state and writes
// a blank status.
TEST_F(SolitaireTest, BackInTwoPlayerLeavesTheBoardButEndsTheNoMovesState) {
  game_.mode = GameMode::kTwoPlayer;
  Pick(1), Pick(2);
  game_.no_moves_state = true;
  game_.Back(host_);
  EXPECT_EQ(game_.board.tiles_left, 10);
  EXPECT_FALSE(game_.no_moves_state);
  EXPECT_EQ(host_.statuses.back(), "   ");
}

// Tiles 1 and 5 leave no move, so three checks announce it only once: one sound, one status and
// one bounce. Placing tile 2 in a free cell makes a move and clears the state, and removing it
// again announces a second time.
TEST_F(SolitaireTest, NoMoreMovesIsAnnouncedOnceUntilAMoveExistsAgain) {
  game_.board = MakeBoard({{1, 2, 2, 1}, {5, 6, 2, 1}}, 4);
  for (int tick = 0; tick < 3; ++tick) {
    game_.RefreshMoves(options_);
    game_.CheckNoMoreMoves(host_);
  }
  EXPECT_EQ(host_.sounds, (Sounds{"nomoves"}));
  EXPECT_EQ(host_.statuses, (std::vector<std::string>{"      SORRY, NO MORE MOVES !!"}));
  EXPECT_EQ(host_.bounces, (std::vector<int>{2}));
  game_.board.Place(2, MakePosition(10, 2, 1));  // a move exists again
  game_.RefreshMoves(options_);
  game_.CheckNoMoreMoves(host_);
  EXPECT_FALSE(game_.no_moves_state);
  // The tile is taken off by clearing its grid cell and its position together, so the board stays
  // consistent.
  game_.board.grid.at(10, 2, 1) = 0;
  game_.board.positions[2] = Position{};
  game_.RefreshMoves(options_);
  EXPECT_TRUE(game_.CheckNoMoreMoves(host_));
  EXPECT_EQ(host_.sounds.size(), 2u);
}

// Two hints add 80 seconds to the 125 elapsed, so the final time is 205 seconds, shown as 03:25.
// FinishGame gives its result only on the first call.
TEST_F(SolitaireTest, LastPairEndsTheGameAndTheResultIsMadeOnce) {
  game_.board = MakeBoard({{1, 2, 2, 1}, {2, 6, 2, 1}}, 2);
  game_.clock = {125, 0};
  game_.RefreshMoves(options_);
  EXPECT_TRUE(game_.Hint(options_, host_));
  EXPECT_TRUE(game_.Hint(options_, host_));
  EXPECT_EQ(game_.clock.penalty_seconds, 80u);
  Pick(1);
  EXPECT_EQ(Pick(2), PickResult::kGameEnded);
  EXPECT_TRUE(game_.game_ended);
  const auto result = game_.FinishGame(host_);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->final_time_text, "Your final time is 03:25");
  EXPECT_FALSE(game_.FinishGame(host_).has_value());
  // The Hall of Fame score is elapsed plus penalty (125 + 80 = 205), second_number is the penalty
  // alone, and layout_key and player_name pass through unchanged.
  const HallOfFameHandOver h = MakeHallOfFameHandOver(3, "Kei", result->clock);
  EXPECT_EQ(h.score, 205u);
  EXPECT_EQ(h.second_number, 80u);
  EXPECT_EQ(h.elapsed_seconds, 125u);
  EXPECT_EQ(h.layout_key, 3);
  EXPECT_EQ(h.player_name, "Kei");
}

// A non-matching pair, the same tile twice and tiles that are not on the board are all refused.
// The board is unchanged and no sound is played.
TEST_F(SolitaireTest, RemoveTilesRefusesWhatIsNotAMatchingPairOnTheBoard) {
  const Board before = game_.board;
  EXPECT_FALSE(game_.RemoveTiles(1, 5, options_, rng_, host_));
  EXPECT_FALSE(game_.RemoveTiles(1, 1, options_, rng_, host_));
  EXPECT_FALSE(game_.RemoveTiles(13, 14, options_, rng_, host_));
  EXPECT_EQ(game_.board, before);
  EXPECT_TRUE(host_.sounds.empty());
}

// With animations off, removing a pair refreshes the side panel. With Union at Fast, the same
// removal starts a 121-frame animation instead and does not refresh the panel. The animation
// starts from the two tiles' cells, sends both to one target, starts at progress 1.0, and is
// cancelled by Back.
TEST_F(SolitaireTest, AnimationOrSidePanelAfterRemoval) {
  options_.show_manga_girls = true;
  EXPECT_TRUE(game_.RemoveTiles(1, 2, options_, rng_, host_));
  EXPECT_EQ(host_.side_panel_refreshes, 1);
  EXPECT_FALSE(game_.animation.active);

  options_.tile_animations = true;
  options_.animation_type = AnimationType::kUnion;
  options_.animation_speed = AnimationSpeed::kFast;
  EXPECT_TRUE(game_.RemoveTiles(5, 6, options_, rng_, host_));
  EXPECT_EQ(host_.side_panel_refreshes, 1);
  EXPECT_TRUE(game_.animation.active);
  EXPECT_EQ(game_.animation.length_frames, 121);
  EXPECT_EQ(game_.animation.positions[0], MakePosition(2, 6, 1));
  EXPECT_EQ(game_.animation.positions[1], MakePosition(6, 6, 1));
  EXPECT_EQ(game_.animation.targets[0], game_.animation.targets[1]);
  EXPECT_FLOAT_EQ(game_.animation.progress, 1.0f);
  game_.Back(host_);
  EXPECT_FALSE(game_.animation.active);
}

// Minutes wrap modulo 100. 6000 seconds shows 00:00 and 6061 shows 01:01, and 99999999 seconds is
// 1666666 minutes 39 seconds, shown as 66:39.
TEST(ClockFormat, MinutesAndSecondsAsTwoDigits) {
  struct Case {
    std::uint64_t seconds;
    const char* text;
  } const cases[] = {{0, "00:00"},    {59, "00:59"},   {60, "01:00"},   {205, "03:25"},
                     {5999, "99:59"}, {6000, "00:00"}, {6061, "01:01"}, {99999999, "66:39"}};
  for (const auto& c : cases) EXPECT_EQ(FormatMinSec(c.seconds), c.text) << c.seconds;
}

// The limit is reached when elapsed plus penalty reaches 6000, as with 5960 + 40. The largest
// 32-bit values must still count as exceeded rather than wrapping to a small total.
TEST(ClockFormat, TimeLimitCountsPenalties) {
  EXPECT_FALSE(TimeLimitExceeded({5999, 0}));
  EXPECT_TRUE(TimeLimitExceeded({5960, 40}));
  EXPECT_TRUE(TimeLimitExceeded({6000, 0}));
  EXPECT_TRUE(TimeLimitExceeded({0xFFFFFFFFu, 0xFFFFFFFFu}));
}

// Speeds map to 201, 151, 121, 81 and 51 frames, and an unknown speed falls back to 151. Ghost
// overrides the speed with 31 frames.
TEST(RemovalAnimation, LengthBySpeedWithGhostOverriding) {
  struct Case {
    AnimationSpeed speed;
    int frames;
  } const cases[] = {{AnimationSpeed::kSlow, 201},      {AnimationSpeed::kNormal, 151},
                     {AnimationSpeed::kFast, 121},      {AnimationSpeed::kUltraFast, 81},
                     {AnimationSpeed::kLightspeed, 51}, {static_cast<AnimationSpeed>(9), 151}};
  for (const auto& c : cases) {
    EXPECT_EQ(RemovalAnimationLength(c.speed, AnimationType::kClassic), c.frames);
    EXPECT_EQ(RemovalAnimationLength(c.speed, AnimationType::kGhost), 31);
  }
}

// For each tile, Fuzzy draws a side e from Random(4) and then v, below 22 for e 0 or 1 and below
// 35 otherwise. e 0 and 1 fix the first coordinate at 0 or 34, e 2 fixes the second at 21 for the
// first tile and 20 for the second, and e 3 fixes it at 0. That is exactly four draws, so rng ends
// where check does.
TEST(RemovalAnimation, FlyAwayTargetsComeFromTheGenerator) {
  for (std::uint32_t seed = 1; seed < 200; ++seed) {
    RandomGenerator rng(seed), check(seed);
    RemovalAnimation a;
    a.Start(1, MakePosition(2, 2, 1), 2, MakePosition(6, 2, 1), AnimationSpeed::kNormal,
            AnimationType::kFuzzy, rng);
    for (int k = 0; k < 2; ++k) {
      const FlyTarget t = a.targets[k];
      const std::uint32_t e = check.Random(4);
      const std::uint32_t v = check.Random(e < 2 ? 22 : 35);
      const FlyTarget want = e == 0   ? FlyTarget{0, int(v)}
                             : e == 1 ? FlyTarget{34, int(v)}
                             : e == 2 ? FlyTarget{int(v), k == 0 ? 21 : 20}
                                      : FlyTarget{int(v), 0};
      EXPECT_EQ(t, want) << "seed " << seed << " tile " << k;
    }
    EXPECT_EQ(rng.state(), check.state());
  }
  RandomGenerator rng(5);
  RemovalAnimation ghost;
  // Ghost draws no targets, so the generator state stays at its seed and the length is 31 whatever
  // the speed.
  ghost.Start(1, {}, 2, {}, AnimationSpeed::kSlow, AnimationType::kGhost, rng);
  EXPECT_EQ(rng.state(), 5u) << "only Fuzzy and Union draw targets";
  EXPECT_EQ(ghost.length_frames, 31);
}

}  // namespace
}  // namespace mizuto::core
