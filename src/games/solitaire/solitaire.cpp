/*
 * The Solitaire game object: a thin layer over core::SolitaireGame, passing clicks, Back, Hint,
 * Shuffle and Restart straight to table_. Start deals the requested layout with DealBoard and
 * returns the report's text. Saving and restoring go through SaveTable and RestoreTable, into the
 * saved game's board part.
 */
#include "games/solitaire/solitaire.h"

#include "core/free_rule.h"
#include "games/saved_table.h"
#include "games/solitaire/solitaire_listing.h"

namespace mizuto::games {

std::unique_ptr<Game> MakeSolitaire() {
  return std::make_unique<Solitaire>();
}

Capabilities Solitaire::capabilities() const {
  // Starts from the shared pair-game capabilities and adds the current tile preview and layout
  // play.
  Capabilities c = kPairGameCapabilities;
  c.current_tile_preview = true;
  c.plays_layouts = true;
  return c;
}

std::string Solitaire::Start(const StartRequest& request, Services& services) {
  table_.mode = core::GameMode::kSolitaire;
  // With no layout nothing is dealt and the start text is empty.
  if (request.layout == nullptr) return {};
  const core::DealReport report = core::DealBoard(*request.layout, table_.board, services.random,
                                                  request.seed, request.winnable, request.rule);
  return core::DealReportText(report, services.host);
}

core::PickResult Solitaire::Click(Services& services) {
  return table_.ChoisitPai(services.options, services.random, services.host);
}

void Solitaire::Back(Services& services) {
  table_.Back(services.host);
}

void Solitaire::Hint(Services& services) {
  table_.Hint(services.options, services.host);
}

void Solitaire::Shuffle(Services& services) {
  table_.Shuffle(services.random, services.randomize_counter, services.options, services.host);
}

void Solitaire::Restart(Services& services) {
  table_.Restart(services.host);
}

bool Solitaire::Free(int tile, const core::CoreOptions& options) const {
  // The free test uses the table's own mode and the vertical variation option.
  return core::Dispo(table_.board, tile, table_.mode, options.vertical_variation);
}

int Solitaire::MoodPicture(const Progress& progress, core::RandomGenerator& /*random*/) const {
  // "Well" needs r > 7 / TileCount, "badly" r < 3 / TileCount.
  return MoodByRatio(progress, 7, 3, 9);
}

void Solitaire::SaveState(core::SavedGame& out) const {
  out.kind = core::SavedKind::kSolitaire;
  // Only the board part of the saved game is written, after the kind.
  SaveTable(table_, out.board);
}

void Solitaire::RestoreState(const core::SavedGame& saved, Services& /*services*/) {
  RestoreTable(saved.board, table_);
}

}  // namespace mizuto::games
