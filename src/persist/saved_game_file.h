// The ".miz" saved-game file: header, game name, the game's third line and the scrambled data
// line, written byte for byte and read back with every count and index checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/saved_game.h"

namespace mizuto::persist {

// Each byte c of the data line is stored as (kSaveScrambleKey - c) mod 256, which is its own
// inverse. With this key every character the data line can hold ('0' to '0' + 144) scrambles to
// a printable byte between 41 and 185: never a line end, NUL or end-of-file mark.
inline constexpr std::uint8_t kSaveScrambleKey = 0xE9;

// Scrambles or unscrambles (the same operation) a data line.
std::string ScrambleDataLine(std::string_view line);

enum class SavedGameError { kNone, kHeader, kUnknownGame, kDamaged };

struct SavedGameRead {
  std::optional<core::SavedGame> game;
  SavedGameError kind = SavedGameError::kNone;
  std::string error;   // a sentence for the player; empty when a game was read
  std::string header;  // kHeader: the first line as found (at most 64 bytes)
};

// The whole file, lines ended by CR LF. The header is the one the game holds (the default of its
// kind when empty); it decides Slider's score width and whether Kumika writes its score, penalty
// and queue. Numbers are written modulo the power of ten of their field width.
std::string WriteSavedGame(const core::SavedGame& game);
// The game line of a kind ("Rivers"), which also starts the names of its files.
const char* SavedGameName(core::SavedKind kind);

// Any bytes give either a game or an error, in time linear in their length. Lines may end with
// CR LF or LF; empty lines after the data line are ignored.
SavedGameRead ReadSavedGame(std::string_view bytes);

}  // namespace mizuto::persist
