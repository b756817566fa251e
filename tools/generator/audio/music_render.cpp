// Performs a score with our instruments into stereo PCM: panning, levels, reverb and mastering.
#include "music_render.h"

#include <algorithm>
#include <cmath>

#include "music_instruments.h"
#include "rng.h"
#include "synth.h"

namespace mizuto::generator::audio {

namespace {

// `gain` multiplies the curved velocity level, `pan` feeds the equal-power law below, and `send`
// scales the mono copy that goes to the shared reverb.
struct Mix {
  float gain;  // per note at full velocity
  float pan;   // -1 left .. 1 right
  float send;  // into the reverb
};

Mix MixOf(Voice voice) {
  switch (voice) {
    case Voice::kLead:
      return {0.34f, -0.08f, 0.32f};
    case Voice::kArp:
      return {0.15f, 0.35f, 0.30f};
    case Voice::kPad:
      return {0.075f, 0.0f, 0.45f};
    case Voice::kBass:
      return {0.36f, 0.0f, 0.04f};
    case Voice::kDrums:
      return {0.30f, 0.0f, 0.10f};
  }
  // Reached only by a `Voice` value outside the listed cases.
  return {0.2f, 0.0f, 0.2f};
}

float DrumPan(int key) {
  switch (key) {
    case drum::kClosedHat:
    case drum::kOpenHat:
      return 0.3f;
    case drum::kShaker:
      return -0.3f;
    case drum::kCrash:
      return -0.2f;
    default:
      return 0.0f;
  }
}

}  // namespace

StereoPcm RenderScore(const Score& score, int rate) {
  const double stepSeconds = score.StepSeconds();
  // Three seconds past the score's end leave room for ringing notes and the reverb tail; 640 steps
  // at 92 bpm give 104.3 s, so about 107.3 s of frames.
  const size_t frames = static_cast<size_t>((score.Seconds() + 3.0) * rate);
  StereoPcm pcm;
  pcm.rate = rate;
  pcm.left.assign(frames, 0.0f);
  pcm.right.assign(frames, 0.0f);
  std::vector<float> send(frames, 0.0f);

  // A fixed seed makes every render of the same score come out identical.
  Rng rng(0x5EED);
  for (const Part& part : score.parts) {
    const Mix mix = MixOf(part.voice);
    for (size_t n = 0; n < part.notes.size(); ++n) {
      const Note& note = part.notes[n];
      // Velocity is curved before the voice gain: velocity 100 gives (100/127)^1.6 ≈ 0.68, which
      // becomes ≈ 0.23 for the lead.
      const float level = std::pow(static_cast<float>(note.velocity) / 127.0f, 1.6f) * mix.gain;
      const float held = static_cast<float>(note.length * stepSeconds);
      const std::vector<float> sound = RenderNote(part.timbre, note.pitch, held, level, rate, rng);
      float pan = mix.pan;
      if (part.voice == Voice::kDrums) pan = DrumPan(note.pitch);
      if (part.voice == Voice::kPad) pan = (note.pitch % 2 == 0) ? -0.45f : 0.45f;  // spread chord
      // Equal-power panning: pan 0 gives an angle of π/4, and both gains become 0.707 × 1.414 = 1;
      // pan -1 gives a left gain of 1.414 and a right gain of 0.
      const float angle = (pan + 1.0f) * kPi / 4.0f;
      const float gl = std::cos(angle) * 1.41421356f, gr = std::sin(angle) * 1.41421356f;
      const size_t start = static_cast<size_t>(note.step * stepSeconds * rate);
      // Sound that would land past the buffer's end is dropped.
      for (size_t i = 0; i < sound.size() && start + i < frames; ++i) {
        pcm.left[start + i] += gl * sound[i];
        pcm.right[start + i] += gr * sound[i];
        send[start + i] += mix.send * sound[i];
      }
    }
  }

  Reverb reverb(rate, 0.75f, 0.35f);
  float peak = 0;
  for (size_t i = 0; i < frames; ++i) {
    float wl, wr;
    reverb.Process(send[i], send[i], wl, wr);
    pcm.left[i] += 0.9f * wl;
    pcm.right[i] += 0.9f * wr;
    peak = std::max({peak, std::fabs(pcm.left[i]), std::fabs(pcm.right[i])});
  }
  // Master to just under full scale; the last second fades so the loop point is soft.
  const float gain = peak > 0 ? 0.89f / peak : 1.0f;
  const size_t fade = static_cast<size_t>(rate);
  for (size_t i = 0; i < frames; ++i) {
    // Within the last `rate` frames the tail falls linearly from 1 toward 1/rate at the final
    // frame.
    const float tail = i + fade > frames ? static_cast<float>(frames - i) / fade : 1.0f;
    pcm.left[i] *= gain * tail;
    pcm.right[i] *= gain * tail;
  }
  return pcm;
}

}  // namespace mizuto::generator::audio
