// The games behind the one interface: every variant deals, takes a move and ends; Rivers' slide
// by frames; Memory's faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "games/clicks/clicks_game.h"
#include "games/kumika/kumika_game.h"
#include "games/memory/memory_game.h"
#include "games/memory/memory_rules.h"
#include "games/registry.h"
#include "games/rivers/rivers_game.h"
#include "games/rivers/rivers_moves.h"
#include "games/slider/slider_game.h"
#include "unit/core/core_test_support.h"
#include "unit/games/rivers_test_board.h"

namespace mizuto::games {
namespace {

using core::testing::RecordingHost;

// The settings a game reads, as a test sets them.
struct FakeSettings final : GameSettings {
  // std::less<> lets a string_view key be looked up without building a std::string.
  std::map<std::string, double, std::less<>> values;
  // A key counts as checked when its number is non-zero; a missing key falls back to 0 and so is
  // unchecked.
  bool Checked(std::string_view key) const override { return Number(key, 0.0) != 0.0; }
  double Number(std::string_view key, double fallback) const override {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
  }
};

// Each test builds its own Table, so the sounds, sparks and statuses recorded by the host belong
// to that test alone.
struct Table {
  RecordingHost host;
  core::RandomGenerator random;
  core::CoreOptions options;
  FakeSettings settings;
  // Make wraps the table's members together with a clock reading and an animation flag. The first
  // test shows that the reading decides the deal: equal readings deal equal boards.
  Services Make(std::uint64_t clock_reading, bool animate = false) {
    return Services{host, random, options, settings, clock_reading, animate, true, false};
  }
};

// A pair the game would take: Rivers' first counted move, Memory's first pair on the board.
std::pair<int, int> SomePair(Game& game) {
  const core::Board& board = game.table().board;
  // A Rivers pair must have a route, so the first pair counted by CountMoves is taken; {0, 0}
  // means there is none.
  if (game.mode() == core::GameMode::kRivers) {
    const rivers::Moves moves = rivers::CountMoves(board);
    return moves.pairs.empty() ? std::pair{0, 0}
                               : std::pair<int, int>{moves.pairs[0].first, moves.pairs[0].second};
  }
  // For the other games, an odd tile t and t + 1 are taken as a pair when both are still on the
  // board.
  for (int t = 1; t < core::kMaxTiles; t += 2) {
    if (board.OnBoard(t) && board.OnBoard(t + 1)) return {t, t + 1};
  }
  return {0, 0};
}

TEST(Games, EveryVariantDealsTheSameBoardForTheSameClockTakesPairsAndEnds) {
  GameSet games;
  int variants = 0;
  for (const auto& owned : games.all()) {
    Game& game = *owned;
    // The games that take pairs of Mahjong tiles; the grid games have tests of their own.
    if (!game.capabilities().tiles_on_board) continue;
    for (const Variant& variant : game.variants()) {
      SCOPED_TRACE(variant.caption);
      ++variants;
      // The variant's layout key must lead back to this game, and its difficulty back to this very
      // variant.
      EXPECT_EQ(games.OfKey(variant.layout_key), &game);
      EXPECT_EQ(VariantForDifficulty(game, variant.difficulty), &variant);
      Table t;
      Services services = t.Make(12345);
      // Start returns a non-empty message. Two starts with reading 12345 must deal equal boards,
      // and reading 999 a different one.
      EXPECT_FALSE(game.Start({.variant = &variant}, services).empty());
      const core::Board first = game.table().board;
      EXPECT_GT(first.tile_count, 0);
      EXPECT_EQ(first.tiles_left, first.tile_count);
      game.Start({.variant = &variant}, services);
      EXPECT_EQ(game.table().board, first);
      Services other_clock = t.Make(999);
      game.Start({.variant = &variant}, other_clock);
      EXPECT_NE(game.table().board, first);

      // last keeps the result of each second click, so the final one can be checked for the end of
      // the game.
      core::PickResult last = core::PickResult::kIgnored;
      // The rounds are capped at kMaxTiles so that a game that never clears fails instead of
      // hanging. A round with no pair shuffles instead.
      for (int moves = 0; moves < core::kMaxTiles && game.table().board.tiles_left > 0; ++moves) {
        const auto [a, b] = SomePair(game);
        if (a == 0) {
          game.Shuffle(services);
          continue;
        }
        // Clicks act on table().current_tile, so it is set before each click. The first tile must
        // become the selection, and the second click takes the pair.
        game.table().current_tile = static_cast<core::TileNumber>(a);
        EXPECT_EQ(game.Click(services), core::PickResult::kSelected);
        game.table().current_tile = static_cast<core::TileNumber>(b);
        last = game.Click(services);
      }
      EXPECT_EQ(game.table().board.tiles_left, 0);
      EXPECT_EQ(last, core::PickResult::kGameEnded);
      EXPECT_TRUE(game.table().game_ended);
    }
  }
  // Four variants in all across the games with tiles on the board.
  EXPECT_EQ(variants, 4);
}

using rivers::testing::At;
using rivers::testing::MakeBoard;

// Tiles 1 and 2 of one group with a wall between them: the route goes down, across below the
// wall and up.
core::Board WalledPair() {
  // Tile 1 stands at (6, 8) and tile 2 at (12, 8); the two added columns stand between them.
  core::Board b = MakeBoard({{1, 6, 8, 1}, {2, 12, 8, 1}});
  rivers::testing::AddColumn(b, 8, 1, 4, 12, 5, 4);
  rivers::testing::AddColumn(b, 10, 1, 4, 12, 6, 4);
  return b;
}

// The route moves two units per step: down column 6 from row 8 to 14, across to column 12, and up
// to row 10 beside tile 2. Rates of 0.5, 1 and 2 are passed to every frame.
TEST(RiversGame, TheFirstTileSlidesAlongItsRouteByFramesAtAnyRate) {
  std::vector<core::Board> ends;
  std::vector<std::size_t> sparks;
  for (const float factor : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(factor);
    Rivers rivers;
    Table t;
    Services services = t.Make(1, /*animate=*/true);
    rivers.table().board = WalledPair();
    const core::Board start = rivers.table().board;
    rivers.table().current_tile = 1;
    rivers.Click(services);
    rivers.table().current_tile = 2;
    // The pair counts as removed at once and the "done" sound plays, while tile 1 still has to
    // slide.
    EXPECT_EQ(rivers.Click(services), core::PickResult::kRemoved);
    EXPECT_TRUE(rivers.Moving());
    EXPECT_EQ(t.host.sounds.back(), "done");
    // Clicks wait for the slide.
    rivers.table().current_tile = 5;
    EXPECT_EQ(rivers.Click(services), core::PickResult::kIgnored);
    std::set<std::pair<int, int>> visited;
    int frames = 0;
    // Frame returns true while the slide goes on; the 1000-frame cap turns a slide that never ends
    // into a failure.
    while (rivers.Frame(factor, services)) {
      const core::Position p = rivers.table().board.positions[1];
      visited.emplace(p.x, p.y);
      ASSERT_LT(++frames, 1000);
    }
    EXPECT_FALSE(rivers.Moving());
    // Once the slide ends, both tiles are off the board.
    EXPECT_FALSE(rivers.table().board.OnBoard(1));
    EXPECT_FALSE(rivers.table().board.OnBoard(2));
    // Down from (6, 8), across below the wall, up to beside tile 2: every cell on the way.
    const std::set<std::pair<int, int>> route = {{6, 8},   {6, 10},  {6, 12},  {6, 14}, {8, 14},
                                                 {10, 14}, {12, 14}, {12, 12}, {12, 10}};
    // A frame longer than a step may pass a cell unseen.
    if (factor <= 1.0f) {
      EXPECT_EQ(visited, route);
    } else {
      EXPECT_TRUE(std::includes(route.begin(), route.end(), visited.begin(), visited.end()));
      EXPECT_TRUE(visited.contains({12, 10}));
    }
    ends.push_back(rivers.table().board);
    // Each step throws 15 sparks off the sliding tile, as many steps at any rate.
    for (const auto& [tile, count] : t.host.tile_sparks) {
      EXPECT_EQ(tile, 1);
      EXPECT_EQ(count, 15);
    }
    // The number of spark bursts is kept per rate; after the loop the counts must be equal and
    // above zero.
    sparks.push_back(t.host.tile_sparks.size());
    // Back puts the slid tile where it stood before it slid.
    rivers.Back(services);
    EXPECT_EQ(rivers.table().board, start);
  }
  EXPECT_EQ(ends[0], ends[1]);
  EXPECT_EQ(ends[1], ends[2]);
  EXPECT_GT(sparks[0], 0u);
  EXPECT_EQ(sparks[0], sparks[1]);
  EXPECT_EQ(sparks[1], sparks[2]);
}

// Without the animation flag, the pair leaves in the same click and nothing is left moving.
TEST(RiversGame, WithoutAnimationsThePairLeavesAtOnceAndHintAndShuffleCharge) {
  Rivers rivers;
  Table t;
  Services services = t.Make(1);
  rivers.table().board = WalledPair();
  rivers.table().current_tile = 1;
  rivers.Click(services);
  rivers.table().current_tile = 2;
  EXPECT_EQ(rivers.Click(services), core::PickResult::kRemoved);
  EXPECT_FALSE(rivers.Moving());
  EXPECT_FALSE(rivers.table().board.OnBoard(1));
  // A pair of one group without a route is refused: the second tile becomes the selection.
  rivers.table().board = MakeBoard({{1, 6, 8, 1}, {2, 12, 16, 1}});
  rivers::testing::AddColumn(rivers.table().board, 8, 1, 0, 20, 9, 4);
  rivers.table().current_tile = 1;
  rivers.Click(services);
  rivers.table().current_tile = 2;
  // A same-group pair with no route returns kSelected: tile 2 replaces tile 1 as the selection,
  // and tile 1 stays on the board.
  EXPECT_EQ(rivers.Click(services), core::PickResult::kSelected);
  EXPECT_EQ(rivers.table().first_selected, 2);
  EXPECT_TRUE(rivers.table().board.OnBoard(1));

  rivers.table().board = WalledPair();
  // A hint shows the pair (1, 2) and adds 40 seconds. A shuffle adds another 40, for 80 in all,
  // and reports this in the status line.
  rivers.Hint(services);
  EXPECT_EQ(rivers.table().hint.first, 1);
  EXPECT_EQ(rivers.table().hint.second, 2);
  EXPECT_EQ(rivers.table().clock.penalty_seconds, 40u);
  rivers.Shuffle(services);
  EXPECT_EQ(rivers.table().clock.penalty_seconds, 80u);
  EXPECT_EQ(t.host.statuses.back(), "Tiles shuffled. 40 seconds penalty.");
}

TEST(MemoryRules, EasyDealsFifteenHonoursAndOneCircleEachOnOnePairOnly) {
  Table t;
  core::Board board;
  memory::Deal(board, memory::Difficulty::kEasy, t.random);
  std::set<core::TileFace> faces;
  for (int tile = 1; tile <= 32; tile += 2) {
    ASSERT_TRUE(board.OnBoard(tile) && board.OnBoard(tile + 1));
    EXPECT_EQ(memory::MemoryFace(tile), memory::MemoryFace(tile + 1));
    faces.insert(memory::MemoryFace(tile));
  }
  std::set<core::TileFace> expected{1};
  for (int face = 28; face <= 42; ++face) expected.insert(face);
  EXPECT_EQ(faces, expected);
  // Hard: thirty pairs, thirty different faces.
  faces.clear();
  // MemoryFace is read straight from the tile numbers, with no deal, for the odd tiles 1 to 59.
  for (int tile = 1; tile <= 60; tile += 2) faces.insert(memory::MemoryFace(tile));
  EXPECT_EQ(faces.size(), 30u);
  EXPECT_TRUE(memory::IsPair(3, 4));
  EXPECT_FALSE(memory::IsPair(4, 5));
  // A tile is not paired with itself, and 4 and 5 belong to two different pairs.
  EXPECT_FALSE(memory::IsPair(4, 4));
}

}  // namespace
}  // namespace mizuto::games

namespace mizuto::games {
namespace {

// The first cell, column by column, whose group can be taken.
GridCell FirstGroup(const clicks::Wall& wall) {
  // Columns start at 1, rows from the top. A default GridCell has column 0, which means no group
  // can be taken.
  for (int c = 1; c <= clicks::kColumns; ++c) {
    for (int r = 1; r <= clicks::kRows; ++r) {
      if (clicks::Removable(wall, c, r)) return {c, r};
    }
  }
  return {};
}

TEST(ClicksGame, FallingByFramesEndsOnTheSameWallAtAnyRate) {
  const Variant hard{1021, "Clicks (Hard)", 3};
  // Without animations the wall settles at once.
  Clicks instant;
  Table t;
  // Every wall here is dealt from reading 77, so the cell found on the instant wall holds the same
  // group on each animated one.
  Services at_once = t.Make(77);
  instant.Start({.variant = &hard}, at_once);
  const GridCell cell = FirstGroup(instant.wall());
  ASSERT_NE(cell.column, 0);
  EXPECT_EQ(instant.ClickCell(cell, at_once), core::PickResult::kRemoved);
  EXPECT_FALSE(instant.Moving());
  for (const float factor : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(factor);
    Clicks animated;
    Table a;
    // The animated game gets both the AnimateClicks setting and the animate flag; the instant game
    // has neither.
    a.settings.values["AnimateClicks"] = 1;
    Services services = a.Make(77, /*animate=*/true);
    animated.Start({.variant = &hard}, services);
    EXPECT_EQ(animated.ClickCell(cell, services), core::PickResult::kRemoved);
    // The click counts as a removal at once, and the wall then falls over frames while further
    // clicks are ignored.
    EXPECT_TRUE(animated.Moving());
    // Clicks wait for the wall to settle.
    EXPECT_EQ(animated.ClickCell(cell, services), core::PickResult::kIgnored);
    int frames = 0;
    while (animated.Frame(factor, services)) ASSERT_LT(++frames, 10000);
    // Whatever the rate, the settled wall, the tiles left and the moves left must equal those of
    // the instant game.
    EXPECT_EQ(animated.wall(), instant.wall());
    EXPECT_EQ(animated.table().board.tiles_left, instant.table().board.tiles_left);
    EXPECT_EQ(animated.table().analysis.moves_left, instant.table().analysis.moves_left);
  }
  // A lone tile is refused with "noway" and changes nothing.
  const clicks::Wall before = instant.wall();
  for (int c = 1; c <= clicks::kColumns; ++c) {
    for (int r = 1; r <= clicks::kRows; ++r) {
      // The first tile with no neighbour of its kind is clicked, and the test returns after it.
      if (before.at(c, r) != 0 && !clicks::Removable(before, c, r)) {
        EXPECT_EQ(instant.ClickCell({c, r}, at_once), core::PickResult::kRefused);
        EXPECT_EQ(t.host.sounds.back(), "noway");
        EXPECT_EQ(instant.wall(), before);
        return;
      }
    }
  }
}

// Start runs without a variant. tiles_left is then set by hand: 17 gives a score of 17, and 0
// gives the cleared outcome.
TEST(ClicksGame, TheResultIsTheTilesLeftOrTheTopReached) {
  Clicks game;
  Table t;
  Services services = t.Make(5);
  game.Start({}, services);
  game.table().board.tiles_left = 17;
  Outcome outcome = game.Result(t.host);
  EXPECT_EQ(outcome.kind, OutcomeKind::kScore);
  EXPECT_EQ(outcome.text, "Your final score is 17");
  EXPECT_EQ(outcome.hall_result, 17);
  game.table().board.tiles_left = 0;
  outcome = game.Result(t.host);
  EXPECT_EQ(outcome.kind, OutcomeKind::kCleared);
  EXPECT_EQ(outcome.text, "You reached the top ! Great !");
  EXPECT_EQ(outcome.hall_result, 0) << "a cleared wall enters as the best count";
}

}  // namespace
}  // namespace mizuto::games

namespace mizuto::games {
namespace {

TEST(SliderGame, SlidingByFramesEndsOnTheSameBoardAtAnyRate) {
  const Variant easy{1030, "Slider (Easy)", 1};
  // A tile and the farthest empty cell it can reach on the dealt board.
  Slider probe;
  Table p;
  Services probe_services = p.Make(31);
  probe.Start({.variant = &easy}, probe_services);
  slider::Cell from{}, to{};
  // The probe tries every tile against every empty cell and keeps the longest path FindPath
  // returns. The length counts both ends, so longest − 2 cells lie between them.
  std::size_t longest = 0;
  for (int a = 1; a <= slider::kSize; ++a) {
    for (int b = 1; b <= slider::kSize; ++b) {
      if (probe.board().at({a, b}) == 0) continue;
      for (int ta = 1; ta <= slider::kSize; ++ta) {
        for (int tb = 1; tb <= slider::kSize; ++tb) {
          if (probe.board().at({ta, tb}) != 0) continue;
          const std::size_t length = slider::FindPath(probe.board(), {a, b}, {ta, tb}).size();
          if (length > longest) {
            longest = length;
            from = {a, b};
            to = {ta, tb};
          }
        }
      }
    }
  }
  // A path of at least four cells leaves at least two cells between the ends for the spark count.
  ASSERT_GT(longest, 3u);
  // A move takes two clicks: the first selects the tile, and clicking the empty target completes
  // the move with kRemoved.
  EXPECT_EQ(probe.ClickCell({from.a, from.b}, probe_services), core::PickResult::kSelected);
  EXPECT_EQ(probe.ClickCell({to.a, to.b}, probe_services), core::PickResult::kRemoved);
  EXPECT_FALSE(probe.Moving());
  EXPECT_TRUE(p.host.cell_sparks.empty()) << "a move without its slide throws none";
  std::vector<std::size_t> sparks;
  for (const float factor : {0.5f, 1.0f, 2.0f}) {
    SCOPED_TRACE(factor);
    Slider animated;
    Table a;
    a.settings.values["AnimateSlider"] = 1;
    // Reading 31 deals the same board as the probe, so from and to still name a tile and an empty
    // cell.
    Services services = a.Make(31, /*animate=*/true);
    animated.Start({.variant = &easy}, services);
    animated.ClickCell({from.a, from.b}, services);
    animated.ClickCell({to.a, to.b}, services);
    EXPECT_TRUE(animated.Moving());
    int frames = 0;
    std::size_t shown_on_the_way = 0;
    while (animated.Frame(factor, services)) {
      ASSERT_LT(++frames, 10000);
      const GridLook& look = *animated.grid_look();
      for (int x = 1; x <= slider::kSize; ++x) {
        for (int y = 1; y <= slider::kSize; ++y) {
          // A cell the look shows filled while the board holds it empty counts as the tile seen on
          // its way.
          if (look.at(x, y) != 0 && animated.board().at({x, y}) == 0) ++shown_on_the_way;
        }
      }
    }
    EXPECT_GT(shown_on_the_way, 0u) << "the tile is seen on its way";
    // Five sparks off each cell the tile passes, the same cells at any rate.
    for (const auto& [column, row, count] : a.host.cell_sparks) EXPECT_EQ(count, 5);
    sparks.push_back(a.host.cell_sparks.size());
    // After the slide, board, score and next tiles must match the move made without animation.
    EXPECT_EQ(animated.board(), probe.board());
    EXPECT_EQ(animated.score(), probe.score());
    EXPECT_EQ(animated.next_tiles(), probe.next_tiles());
  }
  EXPECT_EQ(sparks[0], longest - 2) << "every cell between the two ends";
  EXPECT_EQ(sparks[1], sparks[0]);
  EXPECT_EQ(sparks[2], sparks[0]);
}

}  // namespace
}  // namespace mizuto::games

namespace mizuto::games {
namespace {

TEST(KumikaGame, TheResultIsTheScoreLessThePenaltyAndNoMoveAsksToGiveUp) {
  Kumika game;
  Table t;
  Services services = t.Make(3);
  const Variant easy{1050, "Kumika (Easy)", 1};
  EXPECT_EQ(game.Start({.variant = &easy}, services), "Kumika started.");
  const Variant hard{1051, "Kumika (Hard)", 3};
  Services without_joker = t.Make(3);
  without_joker.small_set_has_joker = false;
  EXPECT_EQ(game.Start({.variant = &hard}, without_joker),
            "Kumika started. Joker used as a normal tile.");
  // A scoring swap, found on a copy of the board, then played and taken back twice over.
  for (int c = 1; c <= kumika::kSize; ++c) {
    for (int r = 1; r < kumika::kSize; ++r) {
      // Each vertical swap of neighbours is tried on a copy, with its own generator seeded 1, and
      // run to its end. Refused swaps and swaps that score nothing are skipped.
      kumika::Board trial = game.board();
      core::RandomGenerator random(1);
      if (!trial.BeginSwap({c, r}, {c, r + 1})) continue;
      while (trial.Animating()) trial.Frame(1.0f, random);
      if (trial.score() == 0) continue;
      // ClickPair starts the same swap on the game and reports kSelected; Frame returns false once
      // the board has come to rest.
      EXPECT_EQ(game.ClickPair({c, r}, {c, r + 1}, services), core::PickResult::kSelected);
      while (game.Frame(1.0f, services)) {
      }
      const std::uint32_t score = game.board().score();
      ASSERT_GT(score, 0u);
      Outcome outcome = game.Result(t.host);
      EXPECT_EQ(outcome.kind, OutcomeKind::kScore);
      // The outcome value is the score as text, and the hall result is the score itself. The
      // second of the two board texts shows it as a number.
      EXPECT_EQ(outcome.value, std::to_string(score));
      EXPECT_EQ(outcome.hall_result, score);
      EXPECT_EQ(t.host.sounds.back(), "done");
      std::vector<BoardText> texts;
      game.Texts(texts, true);
      ASSERT_EQ(texts.size(), 2u);
      EXPECT_EQ(texts[1].number, static_cast<int>(score));
      // CheckEnd must report kPlaying while the analysis counts moves left, and kNoMoreMoves
      // otherwise.
      EXPECT_EQ(game.CheckEnd(),
                game.table().analysis.moves_left > 0 ? EndCheck::kPlaying : EndCheck::kNoMoreMoves);
      return;
    }
  }
  // Reached only when no vertical swap on the started board scored.
  FAIL() << "no scoring swap up on a started board";
}

}  // namespace
}  // namespace mizuto::games

namespace mizuto::games {
namespace {

// With KumikaDrag set, pressing (4, 4) and dragging away swaps with the neighbour one step toward
// the drag. Two columns right gives (5, 4), and the diagonal (6, 5) keeps only the column step. A
// one-row drag is taken as it is.
TEST(KumikaGame, ADragIsClampedToOneStepAcross) {
  struct Case {
    GridCell to;
    GridCell swapped_with;
  } const cases[] = {
      {{6, 4}, {5, 4}},  // two columns right: one
      {{2, 4}, {3, 4}},  // two columns left: one
      {{4, 6}, {4, 5}},  // two rows up: one
      {{6, 5}, {5, 4}},  // across and up: across only
      {{4, 3}, {4, 3}},  // one row down
  };
  for (const Case& c : cases) {
    Kumika game;
    Table t;
    t.settings.values["KumikaDrag"] = 1;
    Services services = t.Make(8);
    game.Start({}, services);
    game.PressCell({4, 4}, services);
    game.DragTo(c.to, services);
    // swap_first stays on the pressed cell whichever way the drag goes.
    EXPECT_EQ(game.board().swap_first(), (kumika::CellRef{4, 4})) << c.to.column << "," << c.to.row;
    EXPECT_EQ(game.board().swap_second(),
              (kumika::CellRef{c.swapped_with.column, c.swapped_with.row}))
        << c.to.column << "," << c.to.row;
  }
}

}  // namespace
}  // namespace mizuto::games
