/*
 * Runs a Rivers game. Start deals a fresh board, and Click builds a selection of two tiles and
 * passes a same-group pair to Move. Move looks for a route and starts a slide in which the first
 * picked tile moves to the cell beside the second. Frame advances the slide on each animation
 * frame, or Settle finishes it at once. Both end in RemoveSlidPair, which takes the pair off,
 * refreshes the move analysis and reports whether the game has ended. Back, Hint, Shuffle and
 * Restart call Settle first, so they never change a board with a slide still running.
 */
#include "games/rivers/rivers_game.h"

#include "games/rivers/rivers_listing.h"
#include "games/rivers/rivers_moves.h"
#include "games/rivers/rivers_route.h"
#include "games/saved_table.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeRivers() {
  return std::make_unique<Rivers>();
}

std::string Rivers::Start(const StartRequest& request, Services& services) {
  // Only the first variant's key selects Easy; a null variant or any other key deals Hard.
  const bool easy =
      request.variant != nullptr && request.variant->layout_key == kVariants[0].layout_key;
  table_.mode = core::GameMode::kRivers;
  slide_ = Slide{};
  // Rivers deals are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  rivers::Deal(table_.board, easy ? rivers::Difficulty::kEasy : rivers::Difficulty::kHard,
               services.random);
  RefreshMoves(services.options);
  services.host.RebuildTiles();
  return services.host.Translate("Devozidu Rivers started.");
}

core::PickResult Rivers::Click(Services& services) {
  const core::TileNumber pointed = table_.current_tile;
  // Clicks are ignored during a slide, so a second pair cannot start while the first is still on
  // the board.
  if (slide_.active || pointed == 0 || !table_.board.OnBoard(pointed)) {
    return core::PickResult::kIgnored;
  }
  core::PickResult result = core::PickResult::kSelected;
  if (table_.first_selected == 0) {
    table_.first_selected = pointed;
  } else if (pointed == table_.first_selected) {
    table_.first_selected = table_.second_selected = 0;
    result = core::PickResult::kDeselected;
  } else if (core::GroupOfTile(pointed) != core::GroupOfTile(table_.first_selected)) {
    table_.first_selected = pointed;
    table_.second_selected = 0;
  } else {
    result = Move(pointed, table_.first_selected, services);
    // Any result other than kSelected means that Move started or finished a slide and has already
    // played its own sound. Returning here skips the select sound and redraw.
    if (result != core::PickResult::kSelected) return result;
    // No route: the second tile becomes the only selection.
    table_.first_selected = pointed;
    table_.second_selected = 0;
  }
  services.host.PlaySound(core::kSoundSelect);
  services.host.Redraw();
  return result;
}

core::PickResult Rivers::Move(core::TileNumber origin, core::TileNumber target,
                              Services& services) {
  // Origin is the tile clicked second. The route is searched from it, but the tile that slides is
  // the target, the tile picked first.
  const std::optional<rivers::Route> route = rivers::FindRoute(table_.board, origin, target);
  if (!route) return core::PickResult::kSelected;
  services.host.PlaySound(core::kSoundDone);
  // Back puts the sliding tile where it stood before the slide.
  table_.history.RecordPair(table_.board, target, origin);
  table_.hint.ClearPair();
  // The other tile stays marked as the second selection while the slide runs; RemoveSlidPair
  // clears both marks.
  table_.second_selected = origin;
  slide_ = Slide{true, target, origin, rivers::SlideSteps(*route), 0, 0.0f};
  // Tiles that stand side by side give an empty step list. The route's two points are then the
  // same cell, so even with animation on the pair is removed at once.
  if (services.animate && !slide_.steps.empty()) {
    services.host.Redraw();
    return core::PickResult::kRemoved;
  }
  for (const core::Position& step : slide_.steps) rivers::MoveRiverTile(table_.board, target, step);
  return RemoveSlidPair(services) ? core::PickResult::kGameEnded : core::PickResult::kRemoved;
}

bool Rivers::RemoveSlidPair(Services& services) {
  // Clears the grid cell of each tile that is still on the board and sets its position to the
  // default, off-board value.
  for (const core::TileNumber tile : {slide_.moving, slide_.other}) {
    const core::Position p = table_.board.positions[tile];
    if (p.OnBoard()) table_.board.grid.at(p.x, p.y, p.z) = 0;
    table_.board.positions[tile] = core::Position{};
  }
  slide_ = Slide{};
  table_.board.tiles_left = static_cast<std::uint16_t>(table_.board.tiles_left - 2);
  table_.first_selected = table_.second_selected = 0;
  RefreshMoves(services.options);
  if (services.options.show_manga_girls) services.host.RefreshSidePanel();
  services.host.RebuildTiles();
  services.host.Redraw();
  if (table_.board.tiles_left != 0) return false;
  table_.game_ended = true;
  return true;
}

bool Rivers::Frame(float frame_factor, Services& services) {
  if (!slide_.active) return false;
  // A frame factor of 1 stands for 1/83 s.
  slide_.elapsed_ms += frame_factor * (1000.0f / 83.0f);
  // The tile stands one step's time on each cell, the last one included, before the pair goes.
  while (slide_.elapsed_ms >= kStepMilliseconds) {
    slide_.elapsed_ms -= kStepMilliseconds;
    // The check comes before the move, so a slide of 3 steps removes its pair after 4 step times,
    // that is 80 ms.
    if (slide_.next == slide_.steps.size()) {
      RemoveSlidPair(services);
      return false;
    }
    rivers::MoveRiverTile(table_.board, slide_.moving, slide_.steps[slide_.next++]);
    services.host.RebuildTiles();
    services.host.EmitParticlesAtTile(slide_.moving, kSparksPerStep);
  }
  return true;
}

void Rivers::Settle(Services& services) {
  if (!slide_.active) return;
  // Applies the remaining steps without frames, sound or sparks, then removes the pair as Frame
  // would.
  while (slide_.next < slide_.steps.size()) {
    rivers::MoveRiverTile(table_.board, slide_.moving, slide_.steps[slide_.next++]);
  }
  RemoveSlidPair(services);
}

void Rivers::Back(Services& services) {
  Settle(services);
  // Back changes nothing on a board where no pair has been removed yet or where none are left.
  if (table_.board.tiles_left != 0 && table_.board.tiles_left != table_.board.tile_count) {
    table_.BackHistory(services.host);
    RefreshMoves(services.options);
  }
  // Clears the no-moves status even when no step is taken back.
  if (table_.no_moves_state) {
    table_.no_moves_state = false;
    services.host.ShowStatus("   ");
  }
}

void Rivers::Hint(Services& services) {
  Settle(services);
  // hint_index moves on with each call, so repeated hints cycle through the pairs that can be
  // played. The penalty below is added only when a pair is found.
  const std::optional<rivers::Pair> pair = rivers::NextHint(table_.board, table_.hint.hint_index);
  if (!pair) return;
  table_.hint.first = pair->first;
  table_.hint.second = pair->second;
  table_.clock.penalty_seconds += core::kHintPenaltySeconds;
  services.host.Redraw();
}

void Rivers::Shuffle(Services& services) {
  Settle(services);
  table_.hint.ClearPair();
  table_.first_selected = table_.second_selected = 0;
  rivers::Shuffle(table_.board, services.random);
  RefreshMoves(services.options);
  table_.clock.penalty_seconds += kShufflePenaltySeconds;
  services.host.ShowStatus(services.host.Translate("Tiles shuffled. 40 seconds penalty."));
  services.host.RebuildTiles();
  services.host.Redraw();
}

void Rivers::Restart(Services& services) {
  Settle(services);
  // The same guard as Back, so an untouched or finished game keeps its clock.
  if (table_.board.tiles_left == 0 || table_.board.tiles_left == table_.board.tile_count) return;
  while (table_.board.tiles_left < table_.board.tile_count) {
    if (!table_.BackHistory(services.host)) break;  // a damaged history must not loop
  }
  // The clock and its penalties start again from zero once the board is back at the deal.
  table_.clock = core::ClockValues{};
  table_.current_tile = 0;
  RefreshMoves(services.options);
  services.host.RestartClock();
  services.host.ShowStatus(services.host.Translate("Game restarted."));
}

void Rivers::RefreshMoves(const core::CoreOptions& /*options*/) {
  const rivers::Moves moves = rivers::CountMoves(table_.board);
  table_.analysis.moves_left = moves.moves_left;
  table_.analysis.free_count = static_cast<int>(moves.free_tiles.size());
  // free_count tells how many leading entries of free_list are valid.
  std::copy(moves.free_tiles.begin(), moves.free_tiles.end(), table_.analysis.free_list.begin());
}

void Rivers::CheckNoMoreMoves(core::Host& host) {
  core::CheckNoMoreMoves(table_.board.tiles_left, table_.analysis.moves_left, table_.no_moves_state,
                         host);
}

int Rivers::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  return MoodByTime(progress, 120, 240);
}

void Rivers::SaveState(core::SavedGame& out) const {
  out.kind = core::SavedKind::kRivers;
  SaveTable(table_, out.board);
}

void Rivers::RestoreState(const core::SavedGame& saved, Services& /*services*/) {
  slide_ = Slide{};
  // A slide is not part of the save, so any slide running before the restore is dropped.
  RestoreTable(saved.board, table_);
  table_.mode = core::GameMode::kRivers;
}

}  // namespace mizuto::games
