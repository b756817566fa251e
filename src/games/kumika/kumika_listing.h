// Kumika: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeKumika();

inline constexpr Listing kKumikaListing{
    .menu = {{{"Kumika1", "Kumika"}}},
    .joins_menu_group = false,
    .start_command = "Kumika1Click",
    .button = {"Button8", "Kumika", "Kumika game - Swap two tiles to line up three of a kind !"},
    .start_number = 7,
    .difficulty_key = "DifficultyKumika",
    .default_difficulty = 3,
    .launch_text = "Launch Kumika",
};

}  // namespace mizuto::games
