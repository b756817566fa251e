// Memory: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeMemory();

inline constexpr Listing kMemoryListing{
    .menu = {{{"Memory1", "Memory"}}},
    .joins_menu_group = false,
    .start_command = "Memory1Click",
    .button = {"Button4", "Memory", "Memory game - Find the pairs of hidden tiles !"},
    .start_number = 3,
    .difficulty_key = "DifficultyMemory",
    .default_difficulty = 1,
    .launch_text = "Launch Memory",
};

}  // namespace mizuto::games
