// Clicks: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeClicks();

inline constexpr Listing kClicksListing{
    .menu = {{{"Clicks1", "Clicks"}}},
    .joins_menu_group = false,
    .start_command = "Clicks1Click",
    .button = {"Button5", "Clicks", "Clicks game - Remove groups of tiles of the same kind !"},
    .start_number = 4,
    .difficulty_key = "DifficultyClicks",
    .default_difficulty = 2,
    .launch_text = "Launch Clicks",
};

}  // namespace mizuto::games
