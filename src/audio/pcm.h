// Sampled sound as the mixer takes it: interleaved signed 16-bit frames at any rate, one or two
// channels; the device plays 44.1 kHz stereo and the mixer converts on the way.
#pragma once

#include <cstdint>
#include <vector>

namespace mizuto::audio {

inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;

struct PcmFormat {
  int channels = 2;
  int rate = kDeviceRate;
  int bits = 16;

  int block_align() const { return channels * bits / 8; }
  int bytes_per_second() const { return rate * block_align(); }
  friend bool operator==(const PcmFormat&, const PcmFormat&) = default;
};

// A whole sound held in memory (a sound effect).
struct Clip {
  PcmFormat format;
  std::vector<std::int16_t> samples;  // interleaved

  std::int64_t frames() const {
    return format.channels > 0 ? static_cast<std::int64_t>(samples.size()) / format.channels : 0;
  }
};

}  // namespace mizuto::audio
