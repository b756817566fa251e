// Rivers: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeRivers();

inline constexpr Listing kRiversListing{
    .menu = {{{"Rivers1", "Rivers"}}},
    .joins_menu_group = false,
    .start_command = "Rivers1Click",
    .button = {"Button3", "Rivers", "Rivers game - Connect the matching tiles !"},
    .start_number = 2,
    .difficulty_key = "DifficultyRivers",
    .default_difficulty = 3,
    .launch_text = "Launch Rivers",
};

}  // namespace mizuto::games
