/*
 * Turns RIFF WAVE bytes into a Clip of interleaved 16-bit samples. ReadWav walks the chunks, takes
 * the first fmt and first data chunk, checks the format with ParseFormat and converts the data.
 * LoadWavFile reads the file under a size cap and puts the path before any reason, giving "path:
 * WAV: reason".
 */
#include "audio/wav_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace mizuto::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The tail shared by every sub-format identifier of the extensible header.
constexpr std::uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                             0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// RIFF fields are little-endian: the bytes 0x10 0x27 give 10,000.
std::uint16_t U16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool IdIs(const std::uint8_t* p, const char* id) {
  return std::memcmp(p, id, 4) == 0;
}

std::optional<Clip> Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = "WAV: " + std::move(text);
  return std::nullopt;
}

struct Format {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// Checks a "fmt " chunk body; returns the reason it cannot be played, or empty.
std::string ParseFormat(std::span<const std::uint8_t> body, Format& out) {
  // Field offsets in the body: tag 0, channels 2, rate 4, block alignment 12, bits 14.
  if (body.size() < 16) return "format chunk too short";
  std::uint16_t tag = U16(&body[0]);
  const int channels = U16(&body[2]);
  const std::uint32_t rate = U32(&body[4]);
  const int block_align = U16(&body[12]);
  const int bits = U16(&body[14]);
  if (tag == kFormatExtensible) {
    // The extensible header needs its extension size at 16 to be at least 22, and 40 bytes in all
    // to hold the sub-format at 24.
    if (body.size() < 40 || U16(&body[16]) < 22) return "extensible format chunk too short";
    const int valid_bits = U16(&body[18]);
    if (valid_bits == 0 || valid_bits > bits) return "bad valid bits in extensible format";
    if (std::memcmp(&body[26], kSubFormatTail, sizeof kSubFormatTail) != 0) {
      return "unknown extensible sub-format";
    }
    // The first two bytes of the sub-format take the place of the tag, so the PCM check below
    // applies to both headers.
    tag = U16(&body[24]);
  }
  if (tag != kFormatPcm) return "unsupported encoding " + std::to_string(tag) + " (PCM only)";
  if (channels < 1 || channels > 2) {
    return "unsupported channel count " + std::to_string(channels) + " (mono or stereo)";
  }
  if (bits != 8 && bits != 16) {
    return "unsupported sample size " + std::to_string(bits) + " bits (8 or 16)";
  }
  if (rate < static_cast<std::uint32_t>(kWavMinRate) ||
      rate > static_cast<std::uint32_t>(kWavMaxRate)) {
    return "unsupported sample rate " + std::to_string(rate) + " Hz";
  }
  // Example: stereo 16-bit needs 4, mono 8-bit needs 1.
  if (block_align != channels * bits / 8) {
    return "block alignment " + std::to_string(block_align) + " does not match the format";
  }
  out = {channels, static_cast<int>(rate), bits};
  return {};
}

}  // namespace

std::optional<Clip> ReadWav(std::span<const std::uint8_t> bytes, std::string* error) {
  if (bytes.size() < 12 || !IdIs(&bytes[0], "RIFF") || !IdIs(&bytes[8], "WAVE")) {
    return Fail(error, "not a RIFF WAVE file");
  }
  // 64-bit offsets: a chunk size near 4 GiB cannot wrap around.
  const std::uint64_t end = std::min<std::uint64_t>(bytes.size(), 8ull + U32(&bytes[4]));
  std::optional<Format> format;
  std::span<const std::uint8_t> data;
  bool have_data = false;
  std::uint64_t pos = 12;
  while (pos + 8 <= end) {
    const std::uint8_t* header = &bytes[pos];
    const std::uint64_t size = U32(header + 4);
    const std::uint64_t body = pos + 8;
    const std::uint64_t available = end - body;
    // Only the first fmt and first data chunk count; later ones are skipped like unknown chunks.
    if (IdIs(header, "fmt ") && !format) {
      if (size > available) return Fail(error, "format chunk cut short");
      Format parsed;
      std::string reason = ParseFormat(bytes.subspan(body, size), parsed);
      if (!reason.empty()) return Fail(error, reason);
      format = parsed;
    } else if (IdIs(header, "data") && !have_data) {
      // A format chunk cut by the end is refused, while a data chunk is clipped to what is there.
      data = bytes.subspan(body, std::min(size, available));
      have_data = true;
    }
    // Odd sizes skip a pad byte: a 7-byte chunk at 12 puts the next header at 28. A size past the
    // end ends the loop.
    pos = body + size + (size & 1);
  }
  if (!format) return Fail(error, "no format chunk");
  if (!have_data) return Fail(error, "no data chunk");

  Clip clip;
  clip.format = PcmFormat{format->channels, format->rate, 16};
  const std::size_t sample_bytes = static_cast<std::size_t>(format->bits / 8);
  const std::size_t frame_bytes = sample_bytes * static_cast<std::size_t>(format->channels);
  // Whole frames only: 10 data bytes of 16-bit stereo give 2 frames, 4 samples.
  const std::size_t samples = data.size() / frame_bytes * format->channels;
  clip.samples.resize(samples);
  for (std::size_t i = 0; i < samples; ++i) {
    if (sample_bytes == 1) {
      // Unsigned 8-bit centres on 128: 0 gives -32,768, 128 gives 0, 255 gives 32,512.
      clip.samples[i] = static_cast<std::int16_t>((data[i] - 128) * 256);
    } else {
      // The unsigned value is taken as signed: 0xFFFF becomes -1.
      clip.samples[i] = static_cast<std::int16_t>(U16(&data[2 * i]));
    }
  }
  return clip;
}

std::optional<Clip> LoadWavFile(const std::filesystem::path& path, std::string* error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(error, path.string() + ": " + ec.message());
  if (size > kWavMaxFileBytes) return Fail(error, path.string() + ": too large for a sound");
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fail(error, path.string() + ": " + std::strerror(errno));
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read keeps what arrived, and ReadWav judges those bytes.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  std::optional<Clip> clip = ReadWav(bytes, error);
  if (!clip && error != nullptr) *error = path.string() + ": " + *error;
  return clip;
}

}  // namespace mizuto::audio
