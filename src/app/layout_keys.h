// Layout keys: 1..999 a layout of the list, 1000 and up the other games and their variants.
#pragma once

#include <string>

#include "core/game_mode.h"

namespace mizuto::app {

inline constexpr int kFirstGameKey = 1000;
inline constexpr int kRiversEasy = 1000, kRiversHard = 1001;
inline constexpr int kMemoryEasy = 1010, kMemoryHard = 1011;
inline constexpr int kClicksEasy = 1020, kClicksHard = 1021, kClicksNormal = 1022;
inline constexpr int kSliderEasy = 1030, kSliderHard = 1031;
inline constexpr int kHashiraEasy = 1040, kHashiraNormal = 1041, kHashiraHard = 1042;
inline constexpr int kKumikaEasy = 1050, kKumikaHard = 1051;

// The English caption name of a game key ("Rivers (Easy)"); empty for layouts and unknown keys.
std::string GameKeyName(int key);

inline bool KeyIn(int key, int first, int last) {
  return key >= first && key <= last;
}

// A game other than one-player Solitaire: its mode, its keys and the menu command that starts it.
struct OtherGame {
  core::GameMode mode;
  int first_key;
  int last_key;  // two-player Solitaire plays on the layouts' keys: none of its own
  const char* start_command;
};

// The game "New" restarts after mode and key, tested in the order of the game flow (Kumika
// first); null for Solitaire.
const OtherGame* GameToRestart(core::GameMode mode, int key);

}  // namespace mizuto::app
