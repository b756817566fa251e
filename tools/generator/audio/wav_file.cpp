// Encoding of float samples as a RIFF WAVE file of 16-bit PCM.
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace mizuto::generator::audio {

namespace {
// Emits the low byte first; for example, 0x1234 with 2 bytes becomes 0x34, 0x12.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

short ToPcm16(float sample) {
  return static_cast<short>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::string EncodeWav(const std::vector<float>& interleaved, int channels, int rate) {
  // Two bytes per sample. The RIFF size field (36 + data) is the file length minus its first 8
  // bytes, and the byte rate for stereo at 44100 Hz is 176400.
  const uint32_t dataBytes = static_cast<uint32_t>(interleaved.size() * 2);
  const uint32_t blockAlign = static_cast<uint32_t>(channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, static_cast<uint32_t>(channels), 2);
  PutLe(out, static_cast<uint32_t>(rate), 4);
  PutLe(out, static_cast<uint32_t>(rate) * blockAlign, 4);
  PutLe(out, blockAlign, 2);
  PutLe(out, 16, 2);
  out += "data";
  PutLe(out, dataBytes, 4);
  // The cast to uint16_t keeps the two's-complement bits of negative samples for the byte writer.
  for (float s : interleaved) PutLe(out, static_cast<uint16_t>(ToPcm16(s)), 2);
  return out;
}

}  // namespace mizuto::generator::audio
