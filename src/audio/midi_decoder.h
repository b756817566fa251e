// MIDI music rendered by FluidSynth with a General MIDI sound font, at 44.1 kHz stereo.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "audio/stream_decoder.h"

namespace mizuto::audio {

// How long the synthesizer keeps sounding after the last event, so the last notes ring out.
inline constexpr int kMidiTailFrames = kDeviceRate;
// A piece is cut after this long, whatever its events say.
inline constexpr std::int64_t kMidiMaxFrames = std::int64_t{kDeviceRate} * 60 * 30;

// The first General MIDI sound font found on the system, or an empty path.
std::filesystem::path DefaultSoundFont();

// Checks the structure of a Standard MIDI File down to every event; returns why it cannot be
// played, or an empty text.
std::string CheckMidiFile(std::span<const std::uint8_t> bytes);

// The decoder, or an error when the file is not a sound MIDI file or the font does not load.
// The loaded font is kept and handed to the next piece, so it is read from disk once.
OpenedDecoder OpenMidi(const std::filesystem::path& path, const std::filesystem::path& sound_font);

// How many times a sound font was read from disk in this process.
int MidiSoundFontLoads();

}  // namespace mizuto::audio
