// The one mixer behind the sound device: sound effects (several at once) and the streams of the
// music players, added together at 44.1 kHz stereo. Render runs on the audio thread; everything
// else is called from the main thread. One mutex guards both sides; it is held only while the
// mixer adds samples, never while a file is read or decoded.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/pcm.h"

namespace mizuto::audio {

// A stream the audio thread pulls: MixInto adds `frames` stereo float frames (-1..1) to `out`.
// Called with the mixer's lock held, so it must not call back into the mixer.
class StreamSource {
 public:
  virtual ~StreamSource() = default;
  virtual void MixInto(float* out, int frames) = 0;
};

// Reads frames of interleaved 16-bit PCM at any rate and channel count as device frames, by
// linear interpolation. The position survives between calls so a stream plays on seamlessly.
class RateConverter {
 public:
  void Reset() { position_ = 0; }
  // Adds up to `frames` device frames from `samples` (holding `source_frames` frames of
  // `format`), scaled by `gain`, and returns how many device frames it wrote. Stops at the end
  // of the source; the fractional position carries over to the next source buffer.
  int MixInto(const std::int16_t* samples, std::int64_t source_frames, const PcmFormat& format,
              float gain, float* out, int frames);
  // The source frame the next output frame starts from.
  std::int64_t source_frame() const { return static_cast<std::int64_t>(position_ >> 32); }
  // Moves to the next source buffer: the position becomes relative to its first frame.
  void Rebase(std::int64_t consumed_frames) {
    position_ -= static_cast<std::uint64_t>(consumed_frames) << 32;
  }

 private:
  std::uint64_t position_ = 0;  // 32.32 fixed point, in source frames
};

class Mixer {
 public:
  static constexpr int kVoices = 8;

  Mixer();

  // Audio thread: `frames` stereo frames of the sum of every voice and stream.
  void Render(std::int16_t* out, int frames);

  // Starts a sound effect. With every voice busy the oldest stops; the same clip playing
  // already starts over, so a quick repeat does not pile up.
  void PlayClip(std::shared_ptr<const Clip> clip);
  void StopClips();
  int playing_clips() const;

  void AddSource(StreamSource* source);
  void RemoveSource(StreamSource* source);

 private:
  struct Voice {
    std::shared_ptr<const Clip> clip;
    RateConverter converter;
    std::uint64_t started = 0;
  };

  mutable std::mutex mutex_;
  std::array<Voice, kVoices> voices_{};
  std::vector<StreamSource*> sources_;
  std::vector<float> chunk_;  // the sum before it becomes 16-bit, allocated once
  std::uint64_t next_start_ = 1;
};

}  // namespace mizuto::audio
