// Benchmarks of the audio decoders: CPU time to decode one second of Ogg Vorbis, MP3 and MIDI
// (each iteration is one second of sound), the cost of loading a sound font that sharing it
// saves, and reading a sound effect.
#include <benchmark/benchmark.h>
#include <fluidsynth.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/midi_decoder.h"
#include "audio/mixer.h"
#include "audio/mp3_decoder.h"
#include "audio/ogg_decoder.h"
#include "audio/stream_player.h"
#include "audio/wav_reader.h"
#include "generator/audio/midi_file.h"
#include "generator/audio/mp3_encoder.h"
#include "generator/audio/music_render.h"
#include "generator/audio/ogg_vorbis.h"
#include "generator/audio/wav_file.h"

namespace {

namespace fs = std::filesystem;
namespace gen = mizuto::generator::audio;
using namespace mizuto::audio;

// Eight bars (16 s) of melody, chords, bass and drums, so the decoders see a busy piece.
gen::Score BenchScore() {
  gen::Score score;
  score.title = "Bench";
  score.tempo = 120;
  score.bars = 8;
  gen::Part lead{gen::Voice::kLead, gen::Timbre::kFlute, 73, {}};
  gen::Part pad{gen::Voice::kPad, gen::Timbre::kStringPad, 48, {}};
  gen::Part bass{gen::Voice::kBass, gen::Timbre::kSoftBass, 33, {}};
  gen::Part drums{gen::Voice::kDrums, gen::Timbre::kDrumKit, 0, {}};
  const int scale[] = {60, 62, 64, 67, 69, 72, 74, 76};
  for (int step = 0; step < score.Steps(); step += 2) {
    lead.notes.push_back({step, 2, scale[(step * 5 / 2) % 8] + 12, 95});
    if (step % 4 == 0)
      drums.notes.push_back({step, 1, step % 8 ? gen::drum::kSnare : gen::drum::kKick, 110});
    drums.notes.push_back({step, 1, gen::drum::kClosedHat, 70});
  }
  for (int bar = 0; bar < score.bars; ++bar) {
    for (int pitch : {48, 55, 64}) pad.notes.push_back({bar * 16, 16, pitch + (bar % 2) * 5, 70});
    bass.notes.push_back({bar * 16, 8, 36 + (bar % 2) * 5, 100});
    bass.notes.push_back({bar * 16 + 8, 8, 43 + (bar % 2) * 5, 100});
  }
  score.parts = {lead, pad, bass, drums};
  return score;
}

// The pieces, written once into a folder that lives as long as the program.
struct Pieces {
  fs::path ogg, mp3, midi;
  Pieces() {
    std::string pattern = (fs::temp_directory_path() / "mzbench-XXXXXX").string();
    const fs::path dir = ::mkdtemp(pattern.data());
    const gen::Score score = BenchScore();
    const gen::StereoPcm pcm = gen::RenderScore(score);
    ogg = Write(dir / "bench.ogg", gen::EncodeOggVorbis(pcm, score.title));
    if (const auto bytes = gen::EncodeMp3(pcm)) mp3 = Write(dir / "bench.mp3", *bytes);
    midi = Write(dir / "bench.mid", gen::EncodeMidi(score));
    folder = dir;
  }
  ~Pieces() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  static fs::path Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  fs::path folder;
};

const Pieces& GetPieces() {
  static const Pieces pieces;
  return pieces;
}

using Opener = std::function<OpenedDecoder()>;

// Each iteration decodes one second of sound; a piece that ends is opened again off the clock.
void BM_DecodeOneSecond(benchmark::State& state, const Opener& open) {
  OpenedDecoder opened = open();
  if (!opened.decoder) {
    state.SkipWithError(opened.error.empty() ? "cannot be made here" : opened.error.c_str());
    return;
  }
  std::vector<std::uint8_t> buffer(16384);
  const std::size_t second = static_cast<std::size_t>(opened.decoder->format().bytes_per_second());
  for (auto _ : state) {
    std::size_t done = 0;
    while (done < second) {
      const std::size_t got =
          opened.decoder->Read(buffer.data(), std::min(buffer.size(), second - done));
      if (got == 0) {
        state.PauseTiming();
        opened = open();
        state.ResumeTiming();
        continue;
      }
      done += got;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetLabel("per second of audio");
}

BENCHMARK_CAPTURE(BM_DecodeOneSecond, ogg, [] {
  return OpenOgg(GetPieces().ogg);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeOneSecond, mp3, [] {
  return GetPieces().mp3.empty() ? OpenedDecoder{} : OpenMp3(GetPieces().mp3);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecodeOneSecond, midi, [] {
  return OpenMidi(GetPieces().midi, DefaultSoundFont());
})->Unit(benchmark::kMillisecond);

// What every piece would cost without the shared font: a synthesizer with the font loaded.
// What the game pays while music plays: one second through the mixer of the piece streamed by
// its player (decoding included) and four sound effects at once.
void BM_MixOneSecondOfMusicAndFourEffects(benchmark::State& state, const Opener& open) {
  Mixer mixer;
  StreamPlayer player(&mixer, nullptr);
  if (!player.Start(open()).empty()) {
    state.SkipWithError("cannot be made here");
    return;
  }
  std::vector<std::shared_ptr<const Clip>> effects;
  for (int i = 0; i < 4; ++i) {
    auto clip = std::make_shared<Clip>();
    clip->format = PcmFormat{1, 22050 + 7350 * i, 16};
    clip->samples.assign(static_cast<std::size_t>(clip->format.rate / 4), 4000);
    effects.push_back(std::move(clip));
  }
  constexpr int kDeviceChunk = 2048;
  std::vector<std::int16_t> out(2 * kDeviceChunk);
  for (auto _ : state) {
    for (const auto& effect : effects) mixer.PlayClip(effect);
    for (int frames = 0; frames < kDeviceRate; frames += kDeviceChunk) {
      mixer.Render(out.data(), kDeviceChunk);
      if (player.ProcessCompletions()) player.Start(open());
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("per second of audio");
}
BENCHMARK_CAPTURE(BM_MixOneSecondOfMusicAndFourEffects, ogg, [] {
  return OpenOgg(GetPieces().ogg);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixOneSecondOfMusicAndFourEffects, mp3, [] {
  return GetPieces().mp3.empty() ? OpenedDecoder{} : OpenMp3(GetPieces().mp3);
})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MixOneSecondOfMusicAndFourEffects, midi, [] {
  return OpenMidi(GetPieces().midi, DefaultSoundFont());
})->Unit(benchmark::kMillisecond);

void BM_SoundFontLoad(benchmark::State& state) {
  const fs::path font = DefaultSoundFont();
  if (font.empty()) {
    state.SkipWithError("no sound font installed");
    return;
  }
  for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level) {
    fluid_set_log_function(level, nullptr, nullptr);
  }
  for (auto _ : state) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    benchmark::DoNotOptimize(fluid_synth_sfload(synth, font.c_str(), 1));
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
  }
}
BENCHMARK(BM_SoundFontLoad)->Unit(benchmark::kMillisecond);

// Opening and closing a MIDI piece with the font already loaded.
void BM_MidiOpenSharingTheFont(benchmark::State& state) {
  const fs::path font = DefaultSoundFont();
  for (auto _ : state) {
    OpenedDecoder opened = OpenMidi(GetPieces().midi, font);
    if (!opened.decoder) {
      state.SkipWithError(opened.error.c_str());
      return;
    }
  }
}
BENCHMARK(BM_MidiOpenSharingTheFont)->Unit(benchmark::kMillisecond);

// A one-second stereo sound effect read from memory.
void BM_ReadWavOneSecond(benchmark::State& state) {
  std::vector<float> samples(2 * 44100);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<float>(i % 200) / 400.0f;
  const std::string file = gen::EncodeWav(samples, 2, 44100);
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
  for (auto _ : state) benchmark::DoNotOptimize(ReadWav(bytes, nullptr));
}
BENCHMARK(BM_ReadWavOneSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
