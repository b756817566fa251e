// Our synthesized instruments: one note of a timbre rendered as mono samples.
#include "music_instruments.h"

#include <algorithm>
#include <cmath>

#include "synth.h"

namespace mizuto::generator::audio {

namespace {

using Buffer = std::vector<float>;

// The voice is called once per sample, in time order; several voices below keep phase, filter or
// noise state across calls, so that order matters.
template <typename Voice>
Buffer Render(float seconds, int rate, Voice voice) {
  Buffer out(static_cast<size_t>(seconds * rate));
  const float dt = 1.0f / static_cast<float>(rate);
  for (size_t i = 0; i < out.size(); ++i) out[i] = voice(static_cast<float>(i) * dt);
  return out;
}

// Fades a note out quickly once it is released, with no click.
float Release(float t, float held, float time) {
  // Full level while the note is held, then Decay measured from the release.
  return t < held ? 1.0f : Decay(t - held, time);
}

Buffer Bell(float hz, float held, int rate) {
  // Two-operator FM with a fading index: a bright strike that mellows into a pure tone.
  return Render(held + 0.9f, rate, [=](float t) {
    const double w = 2.0 * 3.141592653589793 * hz * t;
    // The modulator runs at twice the carrier; its index is 0.3 plus 1.6 times Decay(t, 0.22).
    const float index = 1.6f * Decay(t, 0.22f) + 0.3f;
    const float body = static_cast<float>(std::sin(w + index * std::sin(2.0 * w)));
    // The 4.01 ratio sits just off an exact harmonic, so the shimmer beats slowly against the
    // body.
    const float shimmer = 0.16f * static_cast<float>(std::sin(4.01 * w)) * Decay(t, 0.25f);
    const float env = std::min(1.0f, t / 0.004f) * Decay(t, 1.5f) * Release(t, held, 0.25f);
    return env * (body + shimmer);
  });
}

Buffer Flute(float hz, float held, int rate, Rng& rng) {
  Biquad breath = Biquad::BandPass(hz * 2.0f, 2.5f, static_cast<float>(rate));
  const Adsr env{0.07f, 0.25f, 0.8f, 0.18f};
  double phase = 0;
  const double dt = 1.0 / rate;
  return Render(env.Length(held), rate, [&](float t) {
    const float vibrato = 1.0f + 0.0045f * std::sin(kTwoPi * 5.2f * t) * std::min(1.0f, t / 0.5f);
    // The phase is summed sample by sample, so the vibrato bends the pitch without jumps in the
    // wave; depth is 0.45% at 5.2 Hz, reached over the first half second.
    phase += hz * vibrato * dt;
    const double w = 2.0 * 3.141592653589793 * phase;
    const float tone =
        static_cast<float>(std::sin(w) + 0.18 * std::sin(2 * w) + 0.05 * std::sin(3 * w));
    // Filtered noise around the second harmonic, strongest at the attack and settling to a steady
    // breath.
    const float air = breath.Process(rng.Signed()) * (0.05f + 0.25f * Decay(t, 0.06f));
    return env.At(t, held) * (tone + air);
  });
}

Buffer Pulse(float hz, float held, int rate) {
  Biquad soften = Biquad::LowPass(hz * 6.0f, 0.7f, static_cast<float>(rate));
  const Adsr env{0.005f, 0.2f, 0.6f, 0.08f};
  return Render(env.Length(held), rate, [&](float t) {
    const double w = 2.0 * 3.141592653589793 * hz * t;
    float v = 0;
    // Odd harmonics 1, 3, 5, 7 and 9 at 1/h of the fundamental, a square-like tone that the
    // low-pass at six times the pitch then rounds off.
    for (int h = 1; h <= 9; h += 2)
      v += static_cast<float>(std::sin(h * w)) / static_cast<float>(h);
    return env.At(t, held) * soften.Process(v);
  });
}

// Karplus-Strong: a burst of noise circulating in a delay line as long as one period.
Buffer PluckedString(float hz, float held, int rate, Rng& rng, bool bright) {
  // Half a sample comes off the period to allow for the delay of the two-point average below;
  // 44100 / 440 - 0.5 = 99.7 gives 99 points, never fewer than 2.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(rate / hz - 0.5f));
  Buffer line(period);
  float previous = 0;
  for (float& s : line) {
    const float noise = rng.Signed();
    // The soft pick averages each noise value with the previous one, taking the edge off the
    // burst.
    s = bright ? noise : 0.5f * (noise + previous);  // softer pick: smoothed burst
    previous = noise;
  }
  // Each pass scales the averaged pair by this factor, so the bright string keeps ringing longer.
  const float sustain = bright ? 0.9985f : 0.997f;
  // Even a very short note rings for at least a quarter second, then fades over a 0.4 s tail.
  const float ring = std::max(held, 0.25f);
  Buffer out(static_cast<size_t>((ring + 0.4f) * rate));
  size_t pos = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t next = (pos + 1) % period;
    const float value = line[pos];
    // Each point is replaced by the damped average of itself and its neighbour as it is read, so
    // upper harmonics fade first.
    line[pos] = sustain * 0.5f * (value + line[next]);
    pos = next;
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    out[i] = value * Release(t, ring, 0.12f);
  }
  return out;
}

Buffer SoftPad(float hz, float held, int rate, bool strings) {
  Biquad filter = Biquad::LowPass(strings ? 1500.0f : 2200.0f, 0.7f, static_cast<float>(rate));
  const Adsr env{strings ? 0.5f : 0.35f, 0.6f, 0.8f, 1.0f};
  const float step = hz / static_cast<float>(rate);
  // Three voices, detuned and started at different phases, so they do not begin in step.
  float phases[3] = {0.0f, 0.33f, 0.66f};
  const float detune[3] = {1.0f, 1.0041f, 0.9959f};  // about seven cents apart
  return Render(env.Length(held), rate, [&](float t) {
    const float vibrato = strings ? 1.0f + 0.003f * std::sin(kTwoPi * 5.0f * t) : 1.0f;
    float v = 0;
    for (int k = 0; k < 3; ++k) {
      const float inc = step * detune[k] * vibrato;
      phases[k] += inc;
      // Wrapping keeps every phase in [0, 1), the range SoftSaw is given.
      phases[k] -= std::floor(phases[k]);
      v += SoftSaw(phases[k], inc);
    }
    // Only the glass pad swells, by 15% at 0.7 Hz; the string pad relies on its vibrato instead.
    const float shimmer = strings ? 1.0f : 1.0f + 0.15f * std::sin(kTwoPi * 0.7f * t);
    return env.At(t, held) * shimmer * filter.Process(v / 3.0f);
  });
}

Buffer Bass(float hz, float held, int rate) {
  Biquad filter = Biquad::LowPass(900.0f, 0.7f, static_cast<float>(rate));
  return Render(held + 0.12f, rate, [&](float t) {
    const double w = 2.0 * 3.141592653589793 * hz * t;
    // The fractional part of the cycle count gives the triangle's phase in [0, 1).
    const float phase = static_cast<float>(hz * t - std::floor(hz * t));
    const float v =
        static_cast<float>(std::sin(w) + 0.12 * std::sin(2 * w)) + 0.3f * Triangle(phase);
    // A 6 ms ramp in, a level of 0.55 plus 0.45 times Decay(t, 0.25), and a 40 ms release.
    const float env =
        std::min(1.0f, t / 0.006f) * (0.55f + 0.45f * Decay(t, 0.25f)) * Release(t, held, 0.04f);
    return env * filter.Process(v);
  });
}

Buffer Drum(int key, int rate, Rng& rng) {
  const float r = static_cast<float>(rate);
  switch (key) {
    case drum::kKick: {
      double phase = 0;
      return Render(0.45f, rate, [&](float t) {
        // The kick's pitch starts at 45 Hz plus 80 times Decay(t, 0.03) and is summed into a
        // phase, giving a falling thump; a burst of noise adds the click.
        phase += (45.0f + 80.0f * Decay(t, 0.03f)) / r;
        return static_cast<float>(std::sin(2.0 * 3.141592653589793 * phase)) * Decay(t, 0.3f) +
               0.25f * rng.Signed() * Decay(t, 0.002f);
      });
    }
    case drum::kSnare: {
      Biquad band = Biquad::BandPass(1900.0f, 0.7f, r);
      return Render(0.32f, rate, [&](float t) {
        return 0.5f * std::sin(kTwoPi * 185.0f * t) * Decay(t, 0.05f) +
               1.3f * band.Process(rng.Signed()) * Decay(t, 0.11f);
      });
    }
    case drum::kRim: {
      Biquad band = Biquad::BandPass(3200.0f, 2.0f, r);
      return Render(0.1f, rate, [&](float t) {
        return 0.6f * std::sin(kTwoPi * 1700.0f * t) * Decay(t, 0.012f) +
               band.Process(rng.Signed()) * Decay(t, 0.008f);
      });
    }
    case drum::kClosedHat:
    case drum::kOpenHat: {
      Biquad high = Biquad::HighPass(7000.0f, 0.7f, r);
      const float ring = key == drum::kOpenHat ? 0.22f : 0.035f;
      // Both hats share the same high-passed noise; the open hat rings 0.22 s against 0.035 s, and
      // each is rendered for three times its ring.
      return Render(ring * 3.0f, rate,
                    [&](float t) { return 0.6f * high.Process(rng.Signed()) * Decay(t, ring); });
    }
    case drum::kCrash: {
      Biquad high = Biquad::HighPass(4000.0f, 0.7f, r);
      return Render(2.2f, rate, [&](float t) {
        return 0.25f * high.Process(rng.Signed()) * Decay(t, 0.7f) * std::min(1.0f, t / 0.002f);
      });
    }
    case drum::kShaker:
    // The shaker's band-passed noise also plays for any key not listed above.
    default: {
      Biquad band = Biquad::BandPass(5500.0f, 1.2f, r);
      return Render(0.16f, rate, [&](float t) {
        return band.Process(rng.Signed()) * std::min(1.0f, t / 0.012f) * Decay(t, 0.045f);
      });
    }
  }
}

}  // namespace

std::vector<float> RenderNote(Timbre timbre, int pitch, float held, float level, int rate,
                              Rng& rng) {
  // Drum keys select a sound in Drum and ignore this frequency; drums also ignore `held`.
  const float hz = MidiToHz(static_cast<float>(pitch));
  Buffer out;
  switch (timbre) {
    case Timbre::kBell:
      out = Bell(hz, held, rate);
      break;
    case Timbre::kFlute:
      out = Flute(hz, held, rate, rng);
      break;
    case Timbre::kPulse:
      out = Pulse(hz, held, rate);
      break;
    case Timbre::kPluck:
      out = PluckedString(hz, held, rate, rng, false);
      break;
    case Timbre::kKoto:
      out = PluckedString(hz, held, rate, rng, true);
      break;
    case Timbre::kGlassPad:
      out = SoftPad(hz, held, rate, false);
      break;
    case Timbre::kStringPad:
      out = SoftPad(hz, held, rate, true);
      break;
    case Timbre::kSoftBass:
      out = Bass(hz, held, rate);
      break;
    case Timbre::kDrumKit:
      out = Drum(pitch, rate, rng);
      break;
  }
  // A 5 ms fade at the end: a voice cut before it has died away must not click.
  const size_t fade = std::min(out.size(), static_cast<size_t>(rate / 200));
  for (size_t i = 0; i < out.size(); ++i) {
    // `left` runs down to 1, so the last sample is scaled by 1 / fade rather than zero; `level`
    // applies to every sample.
    const size_t left = out.size() - i;
    out[i] *= left < fade ? level * static_cast<float>(left) / static_cast<float>(fade) : level;
  }
  return out;
}

}  // namespace mizuto::generator::audio
