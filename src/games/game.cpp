// Variant lookup and the mood rules the games share.
#include "games/game.h"

#include "core/clock_format.h"

namespace mizuto::games {

// A stored difficulty that matches no variant falls back to the last variant.
const Variant* VariantForDifficulty(const Game& game, int stored_difficulty) {
  const std::span<const Variant> variants = game.variants();
  if (variants.empty()) return nullptr;
  for (const Variant& v : variants) {
    if (v.difficulty == stored_difficulty) return &v;
  }
  return &variants.back();
}

// The first variant with the key is returned.
const Variant* VariantOfKey(const Game& game, int layout_key) {
  for (const Variant& v : game.variants()) {
    if (v.layout_key == layout_key) return &v;
  }
  return nullptr;
}

Outcome Game::Result(core::Host& host) const {
  const core::ClockValues& clock = table().clock;
  // The text value is the formatted total. The Hall of Fame receives elapsed and penalty seconds
  // separately.
  return {OutcomeKind::kTime, core::FinalTimeText(clock, host), core::FormatMinSec(clock.Total()),
          clock.elapsed_seconds, clock.penalty_seconds};
}

int MoodByTime(const Progress& progress, std::uint64_t good, std::uint64_t fair) {
  if (progress.seconds <= good) return 7;
  if (progress.seconds <= fair) return 6;
  return 8;
}

// Both bounds are strict. For example, with 144 tiles, well 20 and 48 tiles left with 8 moves, r ≈
// 0.167, which is above 20 / 144 ≈ 0.139, so the result is neutral + 1.
int MoodByRatio(const Progress& progress, double well, double badly, int neutral) {
  if (progress.tiles_left <= 0 || progress.tile_count <= 0) return neutral;
  const double r = static_cast<double>(progress.moves_left) / progress.tiles_left;
  if (r > well / progress.tile_count) return neutral + 1;
  if (r < badly / progress.tile_count) return neutral + 2;
  return neutral;
}

}  // namespace mizuto::games
