// The game's sound sets, synthesized: soft chimes ("Mizuto") and wooden scratches ("Scratches").
#include "sound_effects.h"

#include <algorithm>
#include <cmath>

#include "rng.h"
#include "synth.h"

namespace mizuto::generator::audio {

namespace {

using Buffer = std::vector<float>;
constexpr float kRate = static_cast<float>(kSoundRate);

Buffer Silence(float seconds) {
  return Buffer(static_cast<size_t>(seconds * kRate), 0.0f);
}

// Calls `voice(t)` for every sample from `at` for `length` seconds and adds it in.
template <typename Voice>
void Add(Buffer& out, float at, float length, Voice voice) {
  const size_t first = static_cast<size_t>(at * kRate);
  const size_t count = static_cast<size_t>(length * kRate);
  // The last 5 ms fade out, so a voice cut before it has died away does not click.
  const size_t fade = static_cast<size_t>(0.005f * kRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float tail = i + fade > count ? static_cast<float>(count - i) / fade : 1.0f;
    out[first + i] += tail * voice(static_cast<float>(i) / kRate);
  }
}

// A glassy bell: slightly inharmonic partials, the high ones fading first.
void AddChime(Buffer& out, float at, float pitch, float gain, float ring) {
  const float hz = MidiToHz(pitch);
  struct Partial {
    float ratio, level, decay;
  };
  static const Partial kPartials[] = {
      {1.0f, 1.0f, 1.0f}, {2.005f, 0.32f, 0.55f}, {3.01f, 0.12f, 0.35f}, {4.17f, 0.07f, 0.2f}};
  Add(out, at, ring * 5.0f, [&](float t) {
    float v = 0;
    for (const Partial& p : kPartials) {
      v += p.level * Decay(t, ring * p.decay) * std::sin(kTwoPi * hz * p.ratio * t);
    }
    const float attack = std::min(1.0f, t / 0.004f);
    return gain * attack * v;
  });
}

// A struck wooden bar: the bar's fourth-ish overtone gives the hollow knock.
void AddMarimba(Buffer& out, float at, float pitch, float gain, float ring) {
  const float hz = MidiToHz(pitch);
  Add(out, at, ring * 5.0f, [&](float t) {
    const float body = std::sin(kTwoPi * hz * t) * Decay(t, ring);
    const float knock = 0.35f * std::sin(kTwoPi * hz * 3.93f * t) * Decay(t, ring * 0.12f);
    const float attack = std::min(1.0f, t / 0.002f);
    return gain * attack * (body + knock);
  });
}

// Filtered noise whose band glides from `fromHz` to `toHz`: swipes, scratches and breaths.
void AddSweep(Buffer& out, float at, float length, float fromHz, float toHz, float q, float gain,
              Rng& rng, float wobbleHz = 0) {
  Biquad filter = Biquad::BandPass(fromHz, q, kRate);
  int retune = 0;
  Add(out, at, length, [&](float t) {
    const float u = t / length;
    if (retune-- <= 0) {  // re-tuning every 32 samples is smooth enough for a glide
      filter = Biquad::BandPass(fromHz * std::pow(toHz / fromHz, u), q, kRate);
      retune = 32;
    }
    const float shape = std::sin(kPi * u);
    const float wobble = wobbleHz > 0 ? 0.6f + 0.4f * std::sin(kTwoPi * wobbleHz * t) : 1.0f;
    return gain * shape * wobble * filter.Process(rng.Signed());
  });
}

// A very short tonal click with a touch of noise on its front.
void AddClick(Buffer& out, float at, float hz, float gain, Rng& rng) {
  Add(out, at, 0.05f, [&](float t) {
    const float tone = std::sin(kTwoPi * hz * t) * Decay(t, 0.008f);
    const float tick = rng.Signed() * Decay(t, 0.0015f);
    return gain * (tone + 0.4f * tick);
  });
}

// A soft sine glide: the little "pop" of an opening menu.
void AddGlide(Buffer& out, float at, float length, float fromHz, float toHz, float gain) {
  float phase = 0;
  Add(out, at, length, [&](float t) {
    const float u = t / length;
    phase += (fromHz + (toHz - fromHz) * u) / kRate;
    const float shape = std::min(1.0f, t / 0.006f) * Decay(t, length * 0.35f);
    return gain * shape * std::sin(kTwoPi * phase);
  });
}

// Places the sound in a small room, so that it does not sound pasted on.
void AddRoom(Buffer& b, float wet, float size) {
  Reverb reverb(kSoundRate, size, 0.45f);
  for (float& s : b) {
    float l, r;
    reverb.Process(s, s, l, r);
    s += wet * 0.5f * (l + r);
  }
}

// A short fade at the end so that no file stops on a click.
void Finish(Buffer& b, float peak) {
  const size_t fade = std::min(b.size(), static_cast<size_t>(0.02f * kRate));
  for (size_t i = 0; i < fade; ++i) {
    b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
  Normalize(b, peak);
}

SoundEffect Make(const char* name, Buffer b, float peak) {
  Finish(b, peak);
  return {name, std::move(b)};
}

}  // namespace

SoundSet MakeChimeSet() {
  Rng rng(0x4D697A75);
  SoundSet set{"Mizuto", {}};

  Buffer select = Silence(0.45f);
  AddChime(select, 0, 88, 0.8f, 0.12f);  // E6
  AddChime(select, 0.012f, 100, 0.15f, 0.06f);
  AddRoom(select, 0.25f, 0.3f);
  set.effects.push_back(Make("select", select, 0.55f));

  Buffer noway = Silence(0.4f);
  AddMarimba(noway, 0, 62, 0.7f, 0.05f);  // D4 then A3: a gentle "uh-uh"
  AddMarimba(noway, 0.11f, 57, 0.8f, 0.07f);
  AddRoom(noway, 0.15f, 0.2f);
  set.effects.push_back(Make("noway", noway, 0.6f));

  Buffer done = Silence(1.1f);
  const float kDone[] = {84, 88, 91, 96};  // C6 E6 G6 C7, rolled quickly
  for (int i = 0; i < 4; ++i) AddChime(done, 0.055f * i, kDone[i], 0.6f - 0.08f * i, 0.28f);
  AddSweep(done, 0.05f, 0.5f, 6000, 9000, 4.0f, 0.05f, rng);
  AddRoom(done, 0.35f, 0.5f);
  set.effects.push_back(Make("done", done, 0.6f));

  Buffer nomoves = Silence(2.0f);
  const float kFall[] = {76, 74, 72, 69, 64};  // E5 D5 C5 A4 E4: a sigh into A minor
  for (int i = 0; i < 5; ++i) {
    AddChime(nomoves, 0.22f * i, kFall[i], 0.55f, i == 4 ? 0.6f : 0.3f);
  }
  AddChime(nomoves, 0.88f, 57, 0.3f, 0.7f);
  AddRoom(nomoves, 0.4f, 0.6f);
  set.effects.push_back(Make("nomoves", nomoves, 0.55f));

  Buffer menu = Silence(0.25f);
  AddGlide(menu, 0, 0.12f, 700, 1200, 0.6f);
  AddSweep(menu, 0, 0.12f, 2000, 5000, 2.0f, 0.12f, rng);
  AddRoom(menu, 0.2f, 0.2f);
  set.effects.push_back(Make("menu", menu, 0.45f));

  Buffer button = Silence(0.15f);
  AddClick(button, 0, 1500, 0.8f, rng);
  AddChime(button, 0.004f, 91, 0.2f, 0.03f);
  AddRoom(button, 0.12f, 0.1f);
  set.effects.push_back(Make("button", button, 0.5f));
  return set;
}

SoundSet MakeScratchSet() {
  Rng rng(0x53637261);
  SoundSet set{"Scratches", {}};

  Buffer select = Silence(0.2f);
  AddMarimba(select, 0, 84, 0.5f, 0.02f);
  AddSweep(select, 0, 0.03f, 2500, 2000, 3.0f, 0.6f, rng);
  set.effects.push_back(Make("select", select, 0.55f));

  Buffer noway = Silence(0.35f);
  AddSweep(noway, 0, 0.22f, 2800, 500, 2.5f, 1.0f, rng, 38.0f);  // a record pulled back
  AddMarimba(noway, 0.02f, 48, 0.4f, 0.06f);
  set.effects.push_back(Make("noway", noway, 0.55f));

  Buffer done = Silence(0.7f);
  AddSweep(done, 0, 0.09f, 900, 3500, 2.0f, 0.5f, rng);
  AddMarimba(done, 0.06f, 79, 0.6f, 0.09f);  // G5 then C6
  AddMarimba(done, 0.14f, 84, 0.7f, 0.14f);
  AddRoom(done, 0.15f, 0.25f);
  set.effects.push_back(Make("done", done, 0.6f));

  Buffer nomoves = Silence(1.5f);
  const float kFall[] = {76, 72, 69, 64};  // E5 C5 A4 E4, slowing down
  const float kAt[] = {0, 0.2f, 0.42f, 0.7f};
  for (int i = 0; i < 4; ++i) AddMarimba(nomoves, kAt[i], kFall[i], 0.6f, i == 3 ? 0.3f : 0.15f);
  AddSweep(nomoves, 0.7f, 0.45f, 1800, 300, 2.0f, 0.35f, rng, 12.0f);
  AddRoom(nomoves, 0.2f, 0.4f);
  set.effects.push_back(Make("nomoves", nomoves, 0.55f));

  Buffer menu = Silence(0.2f);
  AddSweep(menu, 0, 0.14f, 800, 4000, 1.5f, 1.0f, rng);  // a page turned
  set.effects.push_back(Make("menu", menu, 0.45f));

  Buffer button = Silence(0.08f);
  AddSweep(button, 0, 0.012f, 3000, 3000, 2.0f, 1.0f, rng);
  AddMarimba(button, 0, 96, 0.2f, 0.01f);
  set.effects.push_back(Make("button", button, 0.5f));
  return set;
}

std::vector<SoundSet> MakeSoundSets() {
  return {MakeChimeSet(), MakeScratchSet()};
}

}  // namespace mizuto::generator::audio
