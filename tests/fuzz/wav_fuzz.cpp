// Fuzz target: any bytes either read as a sound of whole frames at a playable format, or are
// refused with a reason; never a read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  const auto clip = mizuto::audio::ReadWav(std::span(data, size), &error);
  if (clip) {
    const auto& f = clip->format;
    const bool sane = (f.channels == 1 || f.channels == 2) && f.bits == 16 &&
                      f.rate >= mizuto::audio::kWavMinRate &&
                      f.rate <= mizuto::audio::kWavMaxRate &&
                      clip->samples.size() % static_cast<std::size_t>(f.channels) == 0 &&
                      clip->samples.size() <= size;
    if (!sane) std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
