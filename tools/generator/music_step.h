// The "music" step: our composed pieces in "Musics/" as Ogg Vorbis, MOD module, MIDI and MP3.
#pragma once

#include <optional>
#include <string>

#include "generator/generator_context.h"

namespace mizuto::generator {

// Each piece's file, as the step writes it.
std::string IcePalaceOgg();
std::string AWorldAgainstMe2Mod();
std::string BambooGardenMidi();
// Nothing when the system's MP3 encoder library is missing; the step then skips the file.
std::optional<std::string> LanternFestivalMp3();

// Shortest length we accept for a piece, in seconds: the music loops, so it must not be a jingle.
inline constexpr double kMinimumPieceSeconds = 60.0;

void GenerateMusic(const GeneratorContext& context);

}  // namespace mizuto::generator
