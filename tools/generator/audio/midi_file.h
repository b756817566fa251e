// Encoding of a score as a Standard MIDI File (format 1, one track per voice).
#pragma once

#include <string>

#include "music_score.h"

namespace mizuto::generator::audio {

constexpr int kMidiTicksPerQuarter = 480;

std::string EncodeMidi(const Score& score);

}  // namespace mizuto::generator::audio
