// Hashira: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeHashira();

inline constexpr Listing kHashiraListing{
    .menu = {{{"DevOziduColumns", "Hashira"}}},
    .joins_menu_group = false,
    .start_command = "DevOziduColumnsClick",
    .button = {"Button7", "Hashira", "Hashira game - Line up the tiles of the falling columns !"},
    .start_number = 6,
    .difficulty_key = "DifficultyHashira",
    .default_difficulty = 1,
    .launch_text = "Launch Hashira",
};

}  // namespace mizuto::games
