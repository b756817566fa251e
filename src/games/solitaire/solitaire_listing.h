// Solitaire on a layout: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeSolitaire();

inline constexpr Listing kSolitaireListing{
    .menu = {{{"RandomSolitaireGame1", "Solitaire (Random)"},
              {"NewSpecificGame1", "Solitaire (Specific)"}}},
    .joins_menu_group = false,
    .start_command = "RandomSolitaireGame1Click",
    .button = {"Button1", "Solitaire", "Match pairs of tiles free on their sides..."},
    .start_number = 1,
    .difficulty_key = "DifficultySolitaire",
    .default_difficulty = 1,
    .launch_text = "Launch Solitaire",
};

}  // namespace mizuto::games
