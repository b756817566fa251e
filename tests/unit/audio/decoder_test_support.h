// Pieces for the decoder tests, made by our own encoders, and the ways a file gets damaged.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/stream_decoder.h"
#include "generator/audio/midi_file.h"
#include "generator/audio/music_render.h"
#include "generator/audio/music_score.h"
#include "generator/audio/ogg_vorbis.h"
#include "generator/audio/wav_file.h"

namespace mizuto::audio::testing {

namespace gen = mizuto::generator::audio;

// A fresh folder removed with everything in it when the object goes away.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mzdec-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

// Two bars at 120 beats a minute (4 s): a bell melody over a bass line and a drum beat.
inline gen::Score ShortScore() {
  gen::Score score;
  score.title = "Decoder test";
  score.tempo = 120;
  score.bars = 2;
  gen::Part lead{gen::Voice::kLead, gen::Timbre::kBell, 8, {}};
  gen::Part bass{gen::Voice::kBass, gen::Timbre::kSoftBass, 33, {}};
  gen::Part drums{gen::Voice::kDrums, gen::Timbre::kDrumKit, 0, {}};
  const int melody[] = {72, 74, 76, 79, 81, 79, 76, 74};
  for (int i = 0; i < 8; ++i) lead.notes.push_back({i * 4, 3, melody[i], 100});
  for (int i = 0; i < 4; ++i) bass.notes.push_back({i * 8, 7, i % 2 ? 43 : 36, 100});
  for (int i = 0; i < 8; ++i)
    drums.notes.push_back({i * 4, 1, i % 2 ? gen::drum::kSnare : gen::drum::kKick, 110});
  score.parts = {lead, bass, drums};
  return score;
}

inline const gen::StereoPcm& ShortPiece() {
  static const gen::StereoPcm pcm = gen::RenderScore(ShortScore());
  return pcm;
}

// A mono Ogg Vorbis stream of a sine tone; `serial` tells the streams of a chained file apart.
inline std::string MonoOgg(int rate, double seconds, int serial) {
  std::vector<float> tone(static_cast<std::size_t>(rate * seconds));
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * 440.0 * static_cast<double>(i) / rate));
  }
  return gen::EncodeOggVorbisChannels({&tone}, rate, "", 0.3f, serial);
}

struct Decoded {
  std::vector<std::int16_t> samples;
  bool whole_frames = true;  // every Read returned whole frames
  bool ended = false;        // Read returned 0 before the limit
};

// Reads until the end, at most `max_frames`: a decoder that never ends cannot hang a test.
inline Decoded DecodeAll(StreamDecoder& decoder, std::int64_t max_frames,
                         std::size_t buffer_bytes = 16384) {
  Decoded out;
  const std::size_t frame = static_cast<std::size_t>(decoder.format().block_align());
  std::vector<std::uint8_t> buffer(buffer_bytes);
  while (static_cast<std::int64_t>(out.samples.size() / decoder.format().channels) < max_frames) {
    const std::size_t got = decoder.Read(buffer.data(), buffer.size());
    if (got == 0) {
      out.ended = true;
      break;
    }
    if (got % frame != 0 || got > buffer.size()) out.whole_frames = false;
    const std::size_t first = out.samples.size();
    out.samples.resize(first + got / 2);
    for (std::size_t i = 0; i < got / 2; ++i) {
      out.samples[first + i] = static_cast<std::int16_t>(buffer[2 * i] | buffer[2 * i + 1] << 8);
    }
  }
  return out;
}

inline double Rms(const std::vector<std::int16_t>& samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / static_cast<double>(samples.size()));
}

// The damaged copies every decoder meets.
enum class Damage { kTruncated, kOverwrittenMiddle, kEmpty, kOtherKind };

inline const char* DamageName(Damage damage) {
  switch (damage) {
    case Damage::kTruncated:
      return "Truncated";
    case Damage::kOverwrittenMiddle:
      return "OverwrittenMiddle";
    case Damage::kEmpty:
      return "Empty";
    case Damage::kOtherKind:
      return "OtherKind";
  }
  return "?";
}

// `other_kind` is a whole file of another format, given by the caller.
inline std::string Damaged(const std::string& bytes, Damage damage, const std::string& other_kind) {
  switch (damage) {
    case Damage::kTruncated:
      return bytes.substr(0, bytes.size() / 2);
    case Damage::kOverwrittenMiddle: {
      std::string copy = bytes;
      const std::size_t length = std::min<std::size_t>(2048, copy.size() / 4);
      std::uint32_t state = 12345;
      for (std::size_t i = 0; i < length; ++i) {
        state = state * 1103515245u + 12345u;
        copy[copy.size() / 2 + i] = static_cast<char>(state >> 24);
      }
      return copy;
    }
    case Damage::kEmpty:
      return {};
    case Damage::kOtherKind:
      return other_kind;
  }
  return bytes;
}

}  // namespace mizuto::audio::testing
