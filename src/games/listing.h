// Where a game stands in the program's lists: its New Game entries, the command that starts it,
// its start-screen button and the number that chooses it there.
#pragma once

#include <array>

namespace mizuto::games {

// A Play → New Game entry; its command is the name followed by "Click".
struct MenuEntry {
  const char* name = nullptr;  // component name: "Rivers1"
  const char* caption = nullptr;
};

// The game's button down the start screen's left frame.
struct StartScreenButton {
  const char* name = nullptr;  // component name: "Button3"
  const char* caption = nullptr;
  const char* hint = nullptr;
};

struct Listing {
  std::array<MenuEntry, 2> menu{};  // Solitaire has two entries, the other games one
  // Listed in the group of the game before it, without a separator.
  bool joins_menu_group = false;
  const char* start_command = nullptr;  // "Rivers1Click"
  StartScreenButton button;
  // The start screen's game number (preview, difficulties, the CurrentGame setting): 1..n in
  // the order of the previews. A game without a preview of its own shares another's number and
  // starts by its command.
  int start_number = 0;
  // The stored difficulty's settings key ("DifficultyRivers"; null: none) and its first value.
  const char* difficulty_key = nullptr;
  int default_difficulty = 1;
  const char* launch_text = nullptr;  // the strip under the pointed preview: "Launch Rivers"
};

}  // namespace mizuto::games
