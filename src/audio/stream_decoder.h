// A music file decoded piece by piece into 16-bit PCM, for a wave-output stream to play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "audio/pcm.h"

namespace mizuto::audio {

class StreamDecoder {
 public:
  virtual ~StreamDecoder() = default;
  virtual PcmFormat format() const = 0;
  // Fills up to `size` bytes with interleaved signed 16-bit little-endian samples, whole frames
  // only; returns the bytes written, 0 at the end of the piece (and on a decoding error).
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
};

// A decoder, or an error text for the status line when the file cannot be played.
struct OpenedDecoder {
  std::unique_ptr<StreamDecoder> decoder;
  std::string error;
};

}  // namespace mizuto::audio
