// Building blocks of our synthesizer: pitches, envelopes, oscillators, filters and a small reverb.
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace mizuto::generator::audio {

// Worked example: pitch 81 gives 440 · 2^(12/12) = 880 Hz, and pitch 60 gives 440 · 2^(-9/12) ≈
// 261.6 Hz. Fractional pitches give detuned frequencies between semitones.
float MidiToHz(float pitch) {
  return 440.0f * std::pow(2.0f, (pitch - 69.0f) / 12.0f);
}

// A negative t, meaning the sound has not started yet, returns 0 instead of a level above 1. At t
// = time the level is 1/e ≈ 0.37.
float Decay(float t, float time) {
  return t < 0 ? 0.0f : std::exp(-t / time);
}

// The attack ramps linearly from 0 to 1. The decay then approaches sustain through exp(-3d), so
// one `decay` length later only about 5% of the gap is left. Release starts from whatever level
// was reached at `held`, even mid-attack. For example, with attack 0.01 and held 0.005, release
// begins from 0.5.
float Adsr::At(float t, float held) const {
  if (t < 0) return 0.0f;
  auto level = [this](float u) {
    if (u < attack) return u / attack;
    const float d = (u - attack) / decay;
    return sustain + (1.0f - sustain) * std::exp(-3.0f * d);
  };
  if (t < held) return level(t);
  // The release fades by the square of the remaining fraction. Halfway through (r = 0.5) the level
  // is a quarter of level(held), and from r = 1 on it is exactly 0.
  const float r = (t - held) / release;
  return r >= 1.0f ? 0.0f : level(held) * (1.0f - r) * (1.0f - r);
}

// `phase` is expected in [0, 1) and `phaseStep` is the phase advance per sample (frequency /
// rate). The raw ramp 2·phase − 1 runs from −1 to 1.
float SoftSaw(float phase, float phaseStep) {
  float value = 2.0f * phase - 1.0f;
  // PolyBLEP: round the jump off over one sample on each side so it does not alias harshly.
  if (phase < phaseStep) {
    // Just after the wrap, t is in [0, 1). At phase 0 the correction is −1, so the value is −1 + 1
    // = 0, the midpoint of the jump.
    const float t = phase / phaseStep;
    value -= t + t - t * t - 1.0f;
  } else if (phase > 1.0f - phaseStep) {
    // Just before the wrap, t is in (−1, 0] and the correction equals (t + 1)². As phase nears 1
    // the value becomes 1 − 1 = 0, so both sides meet at the midpoint.
    const float t = (phase - 1.0f) / phaseStep;
    value -= t * t + t + t + 1.0f;
  }
  return value;
}

// Continuous over the cycle: phase 0 gives −1, phase 0.5 gives 1, and phase 1 returns to −1.
float Triangle(float phase) {
  return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
}

namespace {
struct Coefficients {
  float cosw, alpha;
};
// The cutoff is capped at 0.45 × rate so w stays below π. At 44100 Hz, any request above 19845 Hz
// is treated as 19845 Hz.
Coefficients Prepare(float hz, float q, float rate) {
  const float w = kTwoPi * std::min(hz, rate * 0.45f) / rate;
  return {std::cos(w), std::sin(w) / (2.0f * q)};
}
}  // namespace

// Every coefficient is divided by a0 ahead of time, so Process needs no division and a0 is
// implicitly 1.
Biquad Biquad::LowPass(float hz, float q, float rate) {
  const auto [c, alpha] = Prepare(hz, q, rate);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 - c) / 2 / a0;
  f.b1_ = (1 - c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

Biquad Biquad::HighPass(float hz, float q, float rate) {
  const auto [c, alpha] = Prepare(hz, q, rate);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = (1 + c) / 2 / a0;
  f.b1_ = -(1 + c) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

// With b0 = alpha / a0, this band-pass has a peak gain of 1 at `hz` whatever q is.
Biquad Biquad::BandPass(float hz, float q, float rate) {
  const auto [c, alpha] = Prepare(hz, q, rate);
  const float a0 = 1 + alpha;
  Biquad f;
  f.b0_ = alpha / a0;
  f.b1_ = 0;
  f.b2_ = -alpha / a0;
  f.a1_ = -2 * c / a0;
  f.a2_ = (1 - alpha) / a0;
  return f;
}

// Direct Form I: the filter keeps two past inputs and two past outputs per instance. One Biquad
// must therefore serve only one signal stream, and a default-constructed one passes input through
// unchanged.
float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

// The size maps to comb feedback from 0.70 (size 0) to 0.98 (size 1). Higher feedback gives longer
// tails.
Reverb::Reverb(int rate, float size, float damping)
    : feedback_(0.70f + 0.28f * size), damping_(damping) {
  // Mutually prime delay lengths (at 44.1 kHz), the right channel slightly longer for width.
  static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
  static const int kPasses[] = {556, 441, 341};
  // The delay lengths are given in samples at 44.1 kHz and are rescaled so their times in seconds
  // hold at other rates. At 22050 Hz the 1116-sample comb becomes 558.
  const float scale = static_cast<float>(rate) / 44100.0f;
  for (int length : kCombs) {
    combsL_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
    combsR_.push_back({std::vector<float>(static_cast<size_t>((length + 23) * scale), 0.0f)});
  }
  for (int length : kPasses) {
    passL_.push_back({std::vector<float>(static_cast<size_t>(length * scale), 0.0f)});
    passR_.push_back({std::vector<float>(static_cast<size_t>((length + 23) * scale), 0.0f)});
  }
}

// Each comb low-passes its own output, with `damping` as the weight on the previous value, before
// feeding it back. Dividing the sum by the comb count keeps the level independent of how many
// combs there are.
float Reverb::RunCombs(std::vector<Comb>& combs, float in) {
  float sum = 0;
  for (Comb& c : combs) {
    const float out = c.line[c.pos];
    c.store = out * (1.0f - damping_) + c.store * damping_;
    c.line[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    sum += out;
  }
  return sum / static_cast<float>(combs.size());
}

// This is a Schroeder all-pass with a fixed gain of 0.5; it smears echoes in time without
// colouring the overall spectrum.
float Reverb::RunAllPass(AllPass& ap, float in) {
  const float delayed = ap.line[ap.pos];
  const float out = delayed - in;
  ap.line[ap.pos] = in + delayed * 0.5f;
  ap.pos = (ap.pos + 1) % ap.line.size();
  return out;
}

// Both channels are fed the same mono mix, so stereo width comes only from the right side's longer
// delays. The outputs are reverb only, with no dry signal.
void Reverb::Process(float inL, float inR, float& outL, float& outR) {
  const float mono = (inL + inR) * 0.5f;
  float l = RunCombs(combsL_, mono);
  float r = RunCombs(combsR_, mono);
  for (AllPass& ap : passL_) l = RunAllPass(ap, l);
  for (AllPass& ap : passR_) r = RunAllPass(ap, r);
  outL = l;
  outR = r;
}

// Worked example: a loudest sample of 0.25 and a peak of 0.9 give a gain of 3.6. An empty vector
// is left as it is.
void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

}  // namespace mizuto::generator::audio
