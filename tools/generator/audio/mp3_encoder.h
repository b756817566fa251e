// Encoding of stereo PCM as MP3 through the LAME library, when the system has it.
#pragma once

#include <optional>
#include <string>

#include "music_render.h"

namespace mizuto::generator::audio {

// The MP3 bytes at a constant bit rate, or nothing when libmp3lame cannot be loaded (it comes
// with the sound-file library our MIDI synthesizer depends on, but it is not ours to require).
std::optional<std::string> EncodeMp3(const StereoPcm& pcm, int kbps = 160);

}  // namespace mizuto::generator::audio
