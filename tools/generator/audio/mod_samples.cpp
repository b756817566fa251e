// The instruments of our four-channel module, synthesized as signed 8-bit sample data.
#include "mod_samples.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "music_instruments.h"
#include "music_score.h"
#include "rng.h"
#include "synth.h"

namespace mizuto::generator::audio {

namespace {

// Pitched samples hold a whole number of 32-point cycles, so loops join without a seam; the
// tuning is a few cents off concert pitch, the same for every instrument.
constexpr int kCycle = 32;

std::vector<signed char> Quantize(std::vector<float> wave, float peak) {
  Normalize(wave, peak);
  std::vector<signed char> out;
  out.reserve(wave.size() + 1);
  for (float s : wave) out.push_back(static_cast<signed char>(std::lround(s * 127.0f)));
  if (out.size() % 2 != 0) out.push_back(0);
  return out;
}

// A band-limited pulse of the given duty; harmonics stop well below the playback rate.
float Pulse(double phase, double duty, int harmonics) {
  double v = 0;
  for (int h = 1; h <= harmonics; ++h) {
    v += std::sin(kPi * h * duty) / h * std::cos(2.0 * kPi * h * (phase - duty / 2));
  }
  return static_cast<float>(v);
}

ModSample Lead() {
  // 128 cycles against 129 of a second voice: a slow, seamless chorus across the loop.
  const int loop = 128 * kCycle;
  const int attack = 16 * kCycle;
  std::vector<float> wave(attack + loop);
  for (int i = 0; i < static_cast<int>(wave.size()); ++i) {
    const double p = static_cast<double>(i) / kCycle;
    const double q = static_cast<double>(i - attack) * 129.0 / 128.0 / kCycle;
    const float bite = i < attack ? 1.0f + 0.4f * (1.0f - static_cast<float>(i) / attack) : 1.0f;
    wave[i] = bite * (Pulse(p, 0.3, 7) + 0.55f * Pulse(q, 0.5, 5));
  }
  return {"lead", Quantize(wave, 0.95f), 44, attack, loop, 60};
}

ModSample Pluck() {
  // The upper harmonics die first, as on a plucked string.
  std::vector<float> wave(6000);
  for (int i = 0; i < static_cast<int>(wave.size()); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kModMiddleRate);
    float v = 0;
    for (int h = 1; h <= 9; ++h) {
      v += std::sin(kTwoPi * h * i / kCycle) / h * Decay(t, 0.5f / (0.6f + 0.5f * h));
    }
    wave[i] = v * std::min(1.0f, t / 0.002f);
  }
  return {"pluck", Quantize(wave, 0.95f), 34, 0, 0, 60};
}

ModSample Bass() {
  const int cycle = 2 * kCycle;  // an octave lower than the other instruments
  const int attack = 8 * cycle, loop = 8 * cycle;
  std::vector<float> wave(attack + loop);
  for (int i = 0; i < static_cast<int>(wave.size()); ++i) {
    const float phase = static_cast<float>(i % cycle) / cycle;
    const float edge = i < attack ? 0.5f * (1.0f - static_cast<float>(i) / attack) : 0.0f;
    wave[i] = std::sin(kTwoPi * phase) + 0.3f * Triangle(phase) +
              (0.15f + edge) * std::sin(2 * kTwoPi * phase) +
              0.5f * edge * std::sin(3 * kTwoPi * phase);
  }
  return {"bass", Quantize(wave, 0.95f), 58, attack, loop, 48};
}

// Drums are struck at the tracker's C-3 (period 214), twice the middle rate.
ModSample DrumSample(const char* name, std::vector<int> keys, int volume) {
  const int rate = static_cast<int>(2 * kModMiddleRate);
  Rng rng(static_cast<uint64_t>(keys.front()) * 977);
  std::vector<float> mix;
  for (int key : keys) {
    const std::vector<float> hit = RenderNote(Timbre::kDrumKit, key, 0, 1.0f, rate, rng);
    if (mix.size() < hit.size()) mix.resize(hit.size(), 0.0f);
    for (size_t i = 0; i < hit.size(); ++i) mix[i] += hit[i];
  }
  return {name, Quantize(mix, 0.98f), volume, 0, 0, 72};
}

}  // namespace

std::vector<ModSample> MakeModSamples() {
  return {Lead(),
          Pluck(),
          Bass(),
          DrumSample("kick", {drum::kKick}, 64),
          DrumSample("snare", {drum::kSnare}, 50),
          DrumSample("closed hat", {drum::kClosedHat}, 26),
          DrumSample("open hat", {drum::kOpenHat}, 24),
          DrumSample("kick and crash", {drum::kKick, drum::kCrash}, 60),
          DrumSample("rim", {drum::kRim}, 36),
          DrumSample("shaker", {drum::kShaker}, 24)};
}

}  // namespace mizuto::generator::audio
