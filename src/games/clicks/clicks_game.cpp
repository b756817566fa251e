/*
 * Runs a Clicks game on a clicks::Wall. Start deals a wall, and ClickCell removes the clicked
 * group, first pushing the wall as it was onto undo_. Settling then runs either at once or pass by
 * pass through Frame. Clicks are ignored while settling_ is set. Settled is the one place where
 * settling ends and the counts are refreshed. The tile count is also kept in the clock's
 * elapsed_seconds: it is set to 216 at start and to tiles_left after each settle.
 */
#include "games/clicks/clicks_game.h"

#include "games/clicks/clicks_listing.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeClicks() {
  return std::make_unique<Clicks>();
}

std::string Clicks::Start(const StartRequest& request, Services& services) {
  // With no variant, kVariants[1] (key 1022) is used. Key 1020 is easy, key 1021 is hard, and any
  // other key is normal.
  const int key =
      request.variant != nullptr ? request.variant->layout_key : kVariants[1].layout_key;
  const clicks::Difficulty difficulty = key == 1020   ? clicks::Difficulty::kEasy
                                        : key == 1021 ? clicks::Difficulty::kHard
                                                      : clicks::Difficulty::kNormal;
  table_.mode = core::GameMode::kClicks;
  undo_.clear();
  settling_ = false;
  // Clicks walls are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  wall_ = clicks::Wall{};
  clicks::Deal(wall_, clicks::KindsOf(difficulty), services.random);
  table_.board.tile_count = table_.board.tiles_left = clicks::kTileCount;
  table_.clock.elapsed_seconds = clicks::kTileCount;
  RefreshMoves(services.options);
  UpdateLook();
  return services.host.Translate("Devozidu Clicks started.");
}

void Clicks::EmitRemovedSparks(const clicks::Wall& before, core::Host& host) const {
  constexpr int kSparksPerCell = 10;
  for (int column = 1; column <= clicks::kColumns; ++column) {
    for (int row = 1; row <= clicks::kRows; ++row) {
      // The spark cells are the ones the removal emptied. This runs right after RemoveGroup and
      // before any settling, so no other cell has changed yet.
      if (before.at(column, row) != 0 && wall_.at(column, row) == 0) {
        host.EmitParticlesAtCell(static_cast<float>(column), static_cast<float>(row),
                                 kSparksPerCell);
      }
    }
  }
}

core::PickResult Clicks::ClickCell(GridCell cell, Services& services) {
  if (settling_) return core::PickResult::kIgnored;
  if (!clicks::Removable(wall_, cell.column, cell.row)) {
    services.host.PlaySound(core::kSoundNoWay);
    return core::PickResult::kRefused;
  }
  // The wall goes onto undo_ before removal, so undo_.back() below is the wall before the click.
  undo_.push_back(wall_);
  clicks::RemoveGroup(wall_, cell.column, cell.row);
  EmitRemovedSparks(undo_.back(), services.host);
  services.host.PlaySound(core::kSoundDone);
  // Settling is animated only when frames are drawn and the player has checked "AnimateClicks".
  if (services.animate && services.settings.Checked("AnimateClicks")) {
    settling_ = true;
    settle_ms_ = 0.0f;
    UpdateLook();
  } else {
    clicks::Settle(wall_);
    Settled(services);
  }
  services.host.Redraw();
  return core::PickResult::kRemoved;
}

bool Clicks::Frame(float frame_factor, Services& services) {
  if (!settling_) return false;
  // A frame_factor of 1 adds about 12.05 ms, and every 15 ms runs one pass. For example, a factor
  // of 2 adds 24.1 ms: one pass runs and 9.1 ms carries over. A slow frame may run several passes.
  // The first pass that moves nothing ends settling.
  settle_ms_ += frame_factor * (1000.0f / 83.0f);
  while (settle_ms_ >= kPassMilliseconds) {
    settle_ms_ -= kPassMilliseconds;
    if (!clicks::SettlePass(wall_)) {
      Settled(services);
      return false;
    }
    UpdateLook();
  }
  return true;
}

void Clicks::FinishSettling(Services& services) {
  if (!settling_) return;
  clicks::Settle(wall_);
  Settled(services);
}

void Clicks::Settled(Services& services) {
  settling_ = false;
  // settling_ is cleared first because RefreshMoves counts nothing while settling.
  table_.board.tiles_left = static_cast<std::uint16_t>(clicks::TilesLeft(wall_));
  table_.clock.elapsed_seconds = table_.board.tiles_left;
  RefreshMoves(services.options);
  UpdateLook();
  if (services.options.show_manga_girls) services.host.RefreshSidePanel();
  services.host.Redraw();
}

void Clicks::Back(Services& services) {
  // Back and Restart first finish any settling, so the undo store is never applied over a
  // half-settled wall.
  FinishSettling(services);
  if (undo_.empty() || table_.board.tiles_left == table_.board.tile_count) return;
  wall_ = undo_.back();
  undo_.pop_back();
  Settled(services);
}

void Clicks::Restart(Services& services) {
  FinishSettling(services);
  if (undo_.empty()) return;
  // The first stored wall is the one dealt at Start.
  wall_ = undo_.front();
  undo_.clear();
  Settled(services);
  table_.clock.penalty_seconds = 0;
  services.host.RestartClock();
  services.host.ShowStatus(services.host.Translate("Game restarted."));
}

void Clicks::RefreshMoves(const core::CoreOptions& /*options*/) {
  if (!settling_) table_.analysis.moves_left = clicks::CountGroups(wall_);
}

EndCheck Clicks::CheckEnd() {
  // The game is over only when no group of two or more is left. It counts as cleared when no tile
  // is left either.
  if (settling_ || table_.analysis.moves_left > 0) return EndCheck::kPlaying;
  return table_.board.tiles_left == 0 ? EndCheck::kCleared : EndCheck::kNoMoreMoves;
}

Outcome Clicks::Result(core::Host& host) const {
  const std::uint32_t left = table_.board.tiles_left;
  if (left == 0) {
    // A cleared wall enters its table as the best count, whatever the clock held.
    return {OutcomeKind::kCleared, host.Translate("You reached the top ! Great !"), "0", 0, 0};
  }
  const std::string value = std::to_string(left);
  return {OutcomeKind::kScore, host.Translate("Your final score is") + " " + value, value, left, 0};
}

int Clicks::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  if (progress.tiles_left <= 0 || progress.tile_count <= 0) return 3;
  // This is like MoodByRatio with neutral 3, but the upper bound is inclusive. For example, with
  // 216 tiles, 100 left and 20 groups, r = 0.2, which is at least 25 / 216 ≈ 0.116, so the result
  // is 4.
  const double r = static_cast<double>(progress.moves_left) / progress.tiles_left;
  if (r >= 25.0 / progress.tile_count) return 4;
  if (r < 7.0 / progress.tile_count) return 5;
  return 3;
}

void Clicks::UpdateLook() {
  look_.geometry = &kGeometry;
  look_.columns = clicks::kColumns;
  look_.rows = clicks::kRows;
  // Only the 18 x 12 play cells are copied, without the border. This fills all 216 kinds in the
  // look.
  for (int c = 1; c <= clicks::kColumns; ++c) {
    for (int r = 1; r <= clicks::kRows; ++r) look_.at(c, r) = wall_.at(c, r);
  }
}

}  // namespace mizuto::games
