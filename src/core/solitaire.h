// Solitaire play on a dealt board: picking tiles, removing pairs, undo, hints and the game's end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/board.h"
#include "core/clock_format.h"
#include "core/game_mode.h"
#include "core/host.h"
#include "core/move_analysis.h"
#include "core/move_history.h"
#include "core/random.h"
#include "core/removal_animation.h"
#include "core/shuffle.h"

namespace mizuto::core {

// What one selection step did.
enum class PickResult {
  kIgnored,     // no tile under the pointer, or not this player's turn
  kRefused,     // a blocked tile: "noway"
  kSelected,    // a first tile, or a new only selection after a non-matching second
  kDeselected,  // the selected tile clicked again
  kRemoved,     // a matching pair left the board
  kGameEnded,   // ... and it was the last one: the caller runs GameOver
};

inline constexpr std::uint32_t kHintPenaltySeconds = 40;
inline constexpr std::uint32_t kPenaltyPerShuffledMove = 10;
inline constexpr int kNoMovesBounceStep = 2;

// Enters the no-more-moves state once when tiles remain and no move exists (sound, status text,
// bounce), and leaves it when a move exists again. Returns true when the state was entered.
// Shared by Solitaire and Rivers.
bool CheckNoMoreMoves(int tiles_left, int moves_left, bool& no_moves_state, Host& host);

// The text of the game-over dialog: "Your final time is" and MM:SS of elapsed plus penalty.
std::string FinalTimeText(const ClockValues& clock, Host& host);

// What the Hall of Fame receives for a finished game.
struct HallOfFameHandOver {
  int layout_key = 0;
  std::string player_name;
  std::uint32_t elapsed_seconds = 0;
  std::uint32_t penalty_seconds = 0;
  std::uint64_t score = 0;          // stored score: elapsed plus penalty, lower is better
  std::uint32_t second_number = 0;  // stored second number: the penalty
};
HallOfFameHandOver MakeHallOfFameHandOver(int layout_key, const std::string& player_name,
                                          const ClockValues& clock);

// The state of a Solitaire game (one player, or two on one board) and its commands.
class SolitaireGame {
 public:
  GameMode mode = GameMode::kSolitaire;  // kSolitaire or kTwoPlayer
  Board board;
  MoveHistory history;
  MoveAnalysis analysis;
  HintState hint;
  TileNumber first_selected = 0;
  TileNumber second_selected = 0;
  TileNumber current_tile = 0;  // kept by the pointer handling
  ClockValues clock;
  bool no_moves_state = false;
  bool game_ended = false;
  bool end_processed = false;
  RemovalAnimation animation;

  // The per-game reset before a deal (selection, hint, flags, clock values, history,
  // animation); the board itself is refilled by the deal.
  void ResetForNewGame();

  // One click on the board, working on current_tile.
  PickResult ChoisitPai(const CoreOptions& options, RandomGenerator& rng, Host& host,
                        bool players_turn = true);

  // Removes a matching pair that is on the board; false (and nothing changed) otherwise.
  bool RemoveTiles(TileNumber first, TileNumber second, const CoreOptions& options,
                   RandomGenerator& rng, Host& host);
  // The removal itself, for games that pair tiles by a rule of their own: two different tiles
  // on the board.
  bool RemovePair(TileNumber first, TileNumber second, const CoreOptions& options,
                  RandomGenerator& rng, Host& host);

  // Undoes the last removed pair (selection, hint pair and animation are cleared).
  bool BackHistory(Host& host);
  // BackHistory plus redraw.
  bool GoBack(Host& host);
  // The Back command: one pair back in Solitaire, nothing to the board in two-player play; both
  // leave the no-moves state.
  void Back(Host& host);
  // Puts every removed pair back and zeroes the clock; only on a partly played board.
  bool Restart(Host& host);

  // The move analysis for this game with the current options.
  void RefreshMoves(const CoreOptions& options);
  // The Hint command; charges 40 seconds when it shows a pair.
  bool Hint(const CoreOptions& options, Host& host);
  // The Shuffle command: shuffles, clears the hint pair and charges the moves found.
  ShuffleReport Shuffle(RandomGenerator& rng, std::uint64_t randomize_counter,
                        const CoreOptions& options, Host& host);
  // The per-tick check, after RefreshMoves.
  bool CheckNoMoreMoves(Host& host);

  // The end of a finished game, once per game: the final time text and the clock values.
  struct Result {
    std::string final_time_text;
    ClockValues clock;
  };
  std::optional<Result> FinishGame(Host& host);

 private:
  void ClearSelection() { first_selected = second_selected = 0; }
  bool Free(int tile, const CoreOptions& options) const;
};

}  // namespace mizuto::core
