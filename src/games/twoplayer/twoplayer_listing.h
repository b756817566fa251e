// Two-player Solitaire: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
std::unique_ptr<Game> MakeTwoPlayer();

inline constexpr Listing kTwoPlayerListing{
    .menu = {{{"TwoPlayerGame1", "Solitaire (2-Player)"}}},
    .joins_menu_group = true,
    .start_command = "TwoPlayerGame1Click",
    .button = {"Button2", "2 Players",
               "Solitaire for two players, on one computer or over the network !"},
    .start_number = 1,
    .launch_text = "Launch Solitaire",
};

}  // namespace mizuto::games
