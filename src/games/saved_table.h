// Solitaire and Rivers keep their board, history and clock in the same table; this is how that
// table goes into a saved game and comes back.
#pragma once

#include "core/saved_game.h"
#include "core/solitaire.h"

namespace mizuto::games {

void SaveTable(const core::SolitaireGame& table, core::SavedBoard& out);
// The board, the history and the clock values of a saved game; selection, hint and end flags
// start afresh.
void RestoreTable(const core::SavedBoard& saved, core::SolitaireGame& table);

}  // namespace mizuto::games
