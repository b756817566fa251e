// Starting a game from Play -> New Game in the real program, played in a window so that the
// window's title names the game in play.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "support/e2e_program.h"
#include "ui/picture.h"

namespace mizuto::testing {

// Asks the sandboxed program to play in a window (its menu bar is then the window's first line).
void PlayInAWindow(const ProgramSandbox& sandbox);

// Opens Play, then New Game, and chooses the entry centred at entry_y of the list (entries and
// separators are 17 pixels each). before: the window at rest. Screenshots go to folder. Empty
// when all went well, else what failed.
std::string ChooseFromNewGame(WindowId window, const ui::Picture& before, int entry_y,
                              const std::filesystem::path& folder);

}  // namespace mizuto::testing
