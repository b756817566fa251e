// Slider: where it stands in the menus and on the start screen.
#pragma once

#include <memory>

#include "games/listing.h"

namespace mizuto::games {

class Game;
// The game object, as the registry makes it.
std::unique_ptr<Game> MakeSlider();

inline constexpr Listing kSliderListing{
    .menu = {{{"Slider1", "Slider"}}},
    .joins_menu_group = false,
    .start_command = "Slider1Click",
    .button = {"Button6", "Slider", "Slider game - Line up five tiles of the same kind !"},
    .start_number = 5,
    .difficulty_key = "DifficultySlider",
    .default_difficulty = 1,
    .launch_text = "Launch Slider",
};

}  // namespace mizuto::games
