// The "music" step: our composed pieces in "Musics/" as Ogg Vorbis, MOD module, MIDI and MP3.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "generator/generator_context.h"

namespace mizuto::generator {

// The pieces every build ships, as named in "Musics/" (the MP3 comes only with an encoder).
inline constexpr std::array<std::string_view, 3> kMusicFiles = {
    "Ice Palace.ogg", "A World Against Me 2.mod", "Bamboo Garden.mid"};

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
