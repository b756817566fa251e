// MOD playback cost: CPU time per second of 44.1 kHz stereo audio, through the library alone
// and through the whole player (mixer pulling the ring, service thread refilling it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "../tests/unit/audio/mod_test_module.h"
#include "audio/mixer.h"
#include "audio/mod_library.h"
#include "audio/sx_mod.h"

namespace {

using namespace mizuto::audio;

constexpr int kSecondBytes = TSXMod::kBytesPerSecond;

// A 64-row module, 7.7 s a pass, looped, all four channels sounding.
const testing::Bytes& Module() {
  static const testing::Bytes module = testing::TinyModule(64, 4);
  return module;
}

void BM_ModLibraryRendersOneSecond(benchmark::State& state) {
  ModLibrary library(testing::ModLibraryPath());
  if (!library.loaded() || !library.Load(Module().data(), Module().size())) {
    state.SkipWithError("libmppsdk.so not found or module refused");
    return;
  }
  library.SetFlags(MPP_FLAG_LOOP);
  // The player's two refills: half a second, then one and a half.
  std::vector<std::uint8_t> buffer(kSecondBytes * 3 / 2);
  for (auto _ : state) {
    std::size_t total = library.Render(buffer.data(), kSecondBytes / 2);
    total += library.Render(buffer.data(), kSecondBytes / 2);
    benchmark::DoNotOptimize(buffer.data());
    if (total != static_cast<std::size_t>(kSecondBytes)) state.SkipWithError("render stopped");
  }
}
BENCHMARK(BM_ModLibraryRendersOneSecond)->Unit(benchmark::kMillisecond);

void BM_ModPlayerPlaysOneSecond(benchmark::State& state) {
  Mixer mixer;
  ModLibrary library(testing::ModLibraryPath());
  TSXMod player(mixer, library);
  testing::ScratchDir dir;
  player.SetOptions(122);
  if (!player.LoadFromFile(dir.Write("bench.mod", Module()))) {
    state.SkipWithError("libmppsdk.so not found or module refused");
    return;
  }
  player.Play(true);
  constexpr int kDeviceChunk = 1024;  // frames the sound device asks for at a time
  std::vector<std::int16_t> out(2 * kDeviceChunk);
  for (auto _ : state) {
    for (int frames = 0; frames < kDeviceRate; frames += kDeviceChunk) {
      mixer.Render(out.data(), kDeviceChunk);
      player.WaitUntilRefilled(std::chrono::seconds(30));
    }
    benchmark::DoNotOptimize(out.data());
  }
  if (!player.playing()) state.SkipWithError("the player stopped");
}
// Process CPU time, so the service thread's rendering counts too.
BENCHMARK(BM_ModPlayerPlaysOneSecond)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
