// Our own reader of RIFF/WAVE sound effects: uncompressed PCM (also the extensible header with a
// PCM sub-format), 8-bit unsigned or 16-bit signed, mono or stereo, 4,000..192,000 Hz.
//
// Chunks may come in any order; odd-sized chunks carry a pad byte. The chunk walk ends at the
// end of the RIFF chunk or of the bytes, whichever comes first, and a data chunk that claims more
// than is there keeps the whole frames that are there. Anything else is refused with a reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "audio/pcm.h"

namespace mizuto::audio {

inline constexpr int kWavMinRate = 4000;
inline constexpr int kWavMaxRate = 192000;
// Sound effects are short; a file larger than this is refused before it is read.
inline constexpr std::uintmax_t kWavMaxFileBytes = 64u << 20;

// The sound as 16-bit interleaved samples, or nothing with the reason in `error` (may be null).
std::optional<Clip> ReadWav(std::span<const std::uint8_t> bytes, std::string* error);
std::optional<Clip> LoadWavFile(const std::filesystem::path& path, std::string* error);

}  // namespace mizuto::audio
