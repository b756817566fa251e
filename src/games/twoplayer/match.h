// The rules of a two-player match apart from the board: the six kinds, whose turn it is, the
// scores, the thinking times and the winner.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mizuto::games {

inline constexpr int kFirstMatchKind = 1;
inline constexpr int kFirstOnlineMatchKind = 3;
inline constexpr int kLastMatchKind = 6;
inline constexpr int kTurnSeconds = 30;

// What a match kind (the stored TPGType, 1..6) plays by.
struct MatchRules {
  bool online = false;
  bool timed_turns = false;      // the turn passes every 30 seconds
  bool turn_per_pair = false;    // the turn passes after every pair
  bool both_at_once = false;     // Deathmatch: no turns
  bool tile_points = false;      // Pointmatch: a pair scores its tile's points
  bool won_by_time = false;      // the smaller total thinking time wins
  bool turn_based() const { return !both_at_once; }
};
MatchRules RulesOf(int kind);
bool IsMatchKind(int kind);

// What a removed pair scores in Pointmatch: a suit tile its rank, any other tile 5.
int TilePoints(int tile);

// How a finished match is told.
struct MatchEnd {
  int winner = -1;     // 0 or 1; -1 for equal results
  std::string scores;  // "(3 - 5)" or "(01:20 - 00:58)"
};

class Match {
 public:
  // A new match; the clock reads now_ms (play time, without pauses).
  void Begin(int kind, int first_player, std::uint64_t now_ms);
  int kind() const { return kind_; }
  const MatchRules& rules() const { return rules_; }
  int current_player() const { return current_; }
  int score(int player) const { return scores_[player]; }

  // A pair removed by player: its score grows by what the first tile gives.
  void Credit(int player, int first_tile);
  // A refused pair gives back what it scored.
  void TakeBack(int player, int first_tile);
  // Ends the turn of the player in turn. True when the switch is announced ("Player Switch !!").
  bool SwitchTurns(std::uint64_t now_ms);
  // The clock: in the 30-second kinds the turn passes when the phase wraps. True on a switch.
  bool Tick(std::uint64_t now_ms);
  // Seconds left in the turn (30-second kinds).
  int SecondsLeftInTurn() const { return kTurnSeconds - phase_; }
  // Thinking time of a player, the running turn included.
  std::uint64_t ThinkingMs(int player, std::uint64_t now_ms) const;
  MatchEnd End(std::uint64_t now_ms) const;

 private:
  int kind_ = 1;
  MatchRules rules_{};
  int current_ = 0;
  std::array<int, 2> scores_{};
  std::array<std::uint64_t, 2> thinking_ms_{};
  std::array<std::uint64_t, 2> turn_start_ms_{};
  int phase_ = 0;
};

}  // namespace mizuto::games
