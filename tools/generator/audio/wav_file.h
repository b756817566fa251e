// Encoding of float samples as a RIFF WAVE file of 16-bit PCM.
#pragma once

#include <string>
#include <vector>

namespace mizuto::generator::audio {

// `interleaved` holds frames of `channels` samples in -1..1; values beyond are clipped.
std::string EncodeWav(const std::vector<float>& interleaved, int channels, int rate);

// One float sample as a rounded, clipped 16-bit value (shared with the other encoders).
short ToPcm16(float sample);

}  // namespace mizuto::generator::audio
