// Building blocks of our synthesizer: pitches, envelopes, oscillators, filters and a small reverb.
#pragma once

#include <cstddef>
#include <vector>

namespace mizuto::generator::audio {

constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2.0f * kPi;

// Equal temperament with A4 = MIDI 69 = 440 Hz.
float MidiToHz(float pitch);

// exp(-t / time): the natural fade of struck and plucked things.
float Decay(float t, float time);

// Attack, decay to a sustain level, release after `held` seconds; 0 when fully released.
struct Adsr {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;
  float At(float t, float held) const;
  float Length(float held) const { return held + release; }
};

// Band-limited enough for our use: the saw softened with a polynomial step near its jump.
float SoftSaw(float phase, float phaseStep);
float Triangle(float phase);

// Robert Bristow-Johnson's biquad forms, for shaping noise and taming bright tones.
class Biquad {
 public:
  static Biquad LowPass(float hz, float q, float rate);
  static Biquad HighPass(float hz, float q, float rate);
  static Biquad BandPass(float hz, float q, float rate);
  float Process(float x);

 private:
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A plate-like stereo reverb: parallel damped combs into series all-passes, per channel.
class Reverb {
 public:
  Reverb(int rate, float size, float damping);
  void Process(float inL, float inR, float& outL, float& outR);

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t pos = 0;
  };
  float RunCombs(std::vector<Comb>& combs, float in);
  static float RunAllPass(AllPass& ap, float in);

  std::vector<Comb> combsL_, combsR_;
  std::vector<AllPass> passL_, passR_;
  float feedback_;
  float damping_;
};

// Scales `samples` so that the loudest one is `peak`; silence stays silence.
void Normalize(std::vector<float>& samples, float peak);

}  // namespace mizuto::generator::audio
