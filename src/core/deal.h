// Dealing a layout onto the board: random deal, winnable deal and the stacked-match test.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/board.h"
#include "core/host.h"
#include "core/layout_file.h"
#include "core/random.h"

namespace mizuto::core {

// GameNumber, the specific-game flag and the counter value used when the deal is randomized.
struct DealSeed {
  std::int32_t game_number = 0;
  bool specific = false;
  std::uint64_t randomize_counter = 0;
};

// Seeds from the game number for a specific game with a positive number, else randomizes.
void SeedDeal(RandomGenerator& rng, const DealSeed& seed);

// Whether matching tiles may sit exactly on top of each other.
struct StackRule {
  bool allow_stacked_matching = false;
  bool two_player = false;  // two-player games never allow it
};

// True when two tiles of one match group sit at the same X and Y on different layers and the
// rule forbids it. Half-offset overlaps do not count.
bool StackedMatchFound(const BoardGrid& grid, StackRule rule);

// Result of expanding a layout onto the board.
struct Expansion {
  int anchors = 0;  // anchors of the layout
  int tiles = 0;    // tiles that will be dealt: anchors rounded down to 4, at most 144
};

// Clears the board and marks every layout anchor with the placeholder; TileCount = TilesLeft =
// the anchors rounded down to a multiple of 4 and capped at 144.
Expansion ExpandLayout(const LayoutCells& layout, Board& board);

// Random deal on an expanded board: tiles 1..TileCount on randomly drawn anchors. Anchors left
// over (a count that is not a multiple of 4, or above 144) become empty cells.
void DealRandom(Board& board, RandomGenerator& rng, const DealSeed& seed);

// The order in which a winnable deal dismantled the board: pairs p[0]-p[1], p[2]-p[3], ...
struct DismantleOrder {
  std::array<Position, kMaxTiles> p{};
  int count = 0;
};

// Restarts of the dismantling a winnable deal may make before it gives up on the layout.
inline constexpr int kMaxDealRestarts = 500;
// Assignments tried while stacked matching tiles keep appearing.
inline constexpr int kMaxAssignments = 5001;

// Winnable deal on an expanded board. Returns false, with the board expanded again, when the
// layout could not be dismantled within kMaxDealRestarts restarts. Anchors beyond TileCount (in
// layer, row, column order) are dropped from the board first.
bool CreateBoard(Board& board, RandomGenerator& rng, const DealSeed& seed, StackRule rule,
                 DismantleOrder* order = nullptr);

enum class DealOutcome {
  kDealt,       // as asked
  kUnwinnable,  // winnable deal impossible on this layout: dealt at random instead
};

// What the player should be told about a deal.
struct DealReport {
  DealOutcome outcome = DealOutcome::kDealt;
  int places_left_empty = 0;  // anchors that got no tile
};

// BeginGame's deal: expand the layout, then the winnable deal (falling back to the random deal,
// seeded the same way, when the layout cannot be dismantled) or the random deal.
DealReport DealBoard(const LayoutCells& layout, Board& board, RandomGenerator& rng,
                     const DealSeed& seed, bool winnable, StackRule rule,
                     DismantleOrder* order = nullptr);

inline constexpr const char* kUnwinnableLayoutText =
    "This layout cannot be solved. The tiles were dealt at random.";
inline constexpr const char* kPlacesLeftEmptyText = "Places left empty on this layout:";

// The status text that tells the player about an unusual deal; empty for an ordinary one.
// Both notes can appear, the unsolvable one first.
std::string DealReportText(const DealReport& report, Host& host);

}  // namespace mizuto::core
