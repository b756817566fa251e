/*
 * Two-player match rules and state. A kind number picks the MatchRules flags, and Match keeps the
 * current player, two scores and each player's banked thinking time. Begin must run first; Credit
 * and TakeBack move scores, SwitchTurns banks the ending turn's time, and Tick switches turns on a
 * fixed cycle for timed kinds. End picks the winner by thinking time or by score.
 */
#include "games/twoplayer/match.h"

#include "core/clock_format.h"
#include "core/tiles.h"

namespace mizuto::games {

bool IsMatchKind(int kind) {
  return kind >= kFirstMatchKind && kind <= kLastMatchKind;
}

MatchRules RulesOf(int kind) {
  MatchRules r;
  // Every kind from kFirstOnlineMatchKind upward is online.
  r.online = kind >= kFirstOnlineMatchKind;
  r.timed_turns = kind == 1 || kind == 3;
  r.turn_per_pair = kind == 2 || kind == 4 || kind == 6;
  r.both_at_once = kind == 5;
  r.tile_points = kind == 6;
  r.won_by_time = kind == 2 || kind == 4;
  return r;
}

int TilePoints(int tile) {
  const core::TileFace face = core::FaceOfTile(tile);
  constexpr core::TileFace kLastSuitFace = 27;
  // Faces 1..27 score 1..9 by rank: face 14 gives (13 % 9) + 1 = 5. All other faces score 5.
  if (face >= 1 && face <= kLastSuitFace) return (face - 1) % 9 + 1;
  return 5;
}

void Match::Begin(int kind, int first_player, std::uint64_t now_ms) {
  // An unknown kind falls back to the first match kind.
  kind_ = IsMatchKind(kind) ? kind : kFirstMatchKind;
  rules_ = RulesOf(kind_);
  // Any first_player other than 1 means player 0.
  current_ = first_player == 1 ? 1 : 0;
  scores_ = {};
  thinking_ms_ = {};
  turn_start_ms_ = {now_ms, now_ms};
  phase_ = 0;
}

void Match::Credit(int player, int first_tile) {
  // player & 1 keeps the index at 0 or 1.
  scores_[player & 1] += rules_.tile_points ? TilePoints(first_tile) : 1;
}

void Match::TakeBack(int player, int first_tile) {
  scores_[player & 1] -= rules_.tile_points ? TilePoints(first_tile) : 1;
}

bool Match::SwitchTurns(std::uint64_t now_ms) {
  if (rules_.both_at_once) return false;
  const int ending = current_;
  // The guard keeps an earlier now_ms from wrapping the unsigned difference.
  if (now_ms > turn_start_ms_[ending]) thinking_ms_[ending] += now_ms - turn_start_ms_[ending];
  current_ = 1 - ending;
  turn_start_ms_[current_] = now_ms;
  // Returns true except in the tile-points kind.
  return !rules_.tile_points;
}

bool Match::Tick(std::uint64_t now_ms) {
  if (!rules_.timed_turns) return false;
  // The second within the kTurnSeconds cycle; were it 30, a step from 29 to 0 counts as a wrap and
  // switches turns.
  const int phase = static_cast<int>((now_ms / 1000) % kTurnSeconds);
  const bool wrapped = phase < phase_;
  phase_ = phase;
  if (!wrapped) return false;
  phase_ = 0;
  return SwitchTurns(now_ms);
}

std::uint64_t Match::ThinkingMs(int player, std::uint64_t now_ms) const {
  std::uint64_t total = thinking_ms_[player & 1];
  // The current player's running turn is added; when both play at once no turn is running.
  if (!rules_.both_at_once && player == current_ && now_ms > turn_start_ms_[player]) {
    total += now_ms - turn_start_ms_[player];
  }
  return total;
}

MatchEnd Match::End(std::uint64_t now_ms) const {
  MatchEnd end;
  std::string first;
  std::string second;
  if (rules_.won_by_time) {
    const std::uint64_t time1 = ThinkingMs(0, now_ms) / 1000;
    const std::uint64_t time2 = ThinkingMs(1, now_ms) / 1000;
    // Compared in whole seconds; equal times leave the winner as MatchEnd sets it.
    if (time1 != time2) end.winner = time1 < time2 ? 0 : 1;
    first = core::FormatMinSec(time1);
    second = core::FormatMinSec(time2);
  } else {
    if (scores_[0] != scores_[1]) end.winner = scores_[0] > scores_[1] ? 0 : 1;
    first = std::to_string(scores_[0]);
    second = std::to_string(scores_[1]);
  }
  // For example "(12 - 9)".
  end.scores.append("(").append(first).append(" - ").append(second).append(")");
  return end;
}

}  // namespace mizuto::games
