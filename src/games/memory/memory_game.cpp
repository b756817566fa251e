/*
 * Runs the pair-matching game. Start deals easy or hard tiles with a generator seeded from the
 * clock, and Click drives a two-click selection kept in the table's first and second selected
 * tiles. A matching pair is removed through the table and ends the game when no tile is left. A
 * wrong pair stays shown until the next click turns it down, which adds penalty seconds.
 */
#include "games/memory/memory_game.h"

#include "games/memory/memory_listing.h"
#include "games/memory/memory_rules.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeMemory() {
  return std::make_unique<Memory>();
}

std::string Memory::Start(const StartRequest& request, Services& services) {
  // Easy only when the request names the first variant; no variant means Hard.
  const bool easy =
      request.variant != nullptr && request.variant->layout_key == kVariants[0].layout_key;
  table_.mode = core::GameMode::kMemory;
  pending_hide_ = 0;
  // Memory deals are not numbered: each one comes from the clock.
  services.random.Randomize(services.randomize_counter);
  memory::Deal(table_.board, easy ? memory::Difficulty::kEasy : memory::Difficulty::kHard,
               services.random);
  services.host.RebuildTiles();
  return services.host.Translate("Devozidu Memory started.");
}

void Memory::TurnWrongPairDown(Services& services) {
  table_.first_selected = table_.second_selected = 0;
  table_.clock.penalty_seconds += kWrongPairPenaltySeconds;
  services.host.Redraw();
  if (services.options.show_manga_girls) services.host.RefreshSidePanel();
}

core::PickResult Memory::Click(Services& services) {
  const core::TileNumber pointed = table_.current_tile;
  // In 3D a click beside the tiles must not turn a shown pair down.
  if (services.view_3d && pointed == 0) return core::PickResult::kIgnored;
  // pending_hide_ is 1 only while a wrong pair is shown. The next click first turns that pair
  // down, and then, with first_selected back at 0, it can select a new first tile in the same
  // call.
  if (pending_hide_ > 0 && --pending_hide_ == 0) TurnWrongPairDown(services);
  if (pointed == 0 || !table_.board.OnBoard(pointed)) return core::PickResult::kIgnored;
  if (table_.first_selected == 0) {
    table_.first_selected = pointed;
    services.host.PlaySound(core::kSoundSelect);
    services.host.Redraw();
    return core::PickResult::kSelected;
  }
  // A second click on the first tile, or any click while two tiles are shown, is ignored.
  if (pointed == table_.first_selected || table_.second_selected != 0) {
    return core::PickResult::kIgnored;
  }
  table_.second_selected = pointed;
  services.host.PlaySound(core::kSoundSelect);
  services.host.Redraw();
  if (!memory::IsPair(table_.first_selected, pointed)) {
    pending_hide_ = 1;
    return core::PickResult::kSelected;
  }
  table_.RemovePair(table_.first_selected, pointed, services.options, services.random,
                    services.host);
  services.host.RebuildTiles();
  // Removing the last pair ends the game.
  if (table_.board.tiles_left > 0) return core::PickResult::kRemoved;
  table_.game_ended = true;
  return core::PickResult::kGameEnded;
}

core::TileFace Memory::FaceOf(int tile) const {
  return memory::MemoryFace(tile);
}

int Memory::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  return MoodByTime(progress, 60, 120);
}

}  // namespace mizuto::games
