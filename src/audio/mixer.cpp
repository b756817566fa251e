/*
 * Sums up to eight sound-effect voices and every registered stream into a float buffer, then
 * clamps and rounds each sample to 16 bits. The work is done in chunks of at most 4096 stereo
 * frames. Each voice reads its clip through its own RateConverter. The converter steps a 32.32
 * fixed-point position by source rate over device rate and interpolates between neighbouring
 * source frames. Render holds the mutex for the whole call, so PlayClip, StopClips and the source
 * list only change between Render calls.
 */
#include "audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace mizuto::audio {
namespace {

// Sets the size of the float buffer allocated once in the constructor; a longer request is
// rendered in several passes of at most this many frames.
constexpr int kChunkFrames = 4096;
// Maps 16-bit samples to -1..1: -32768 becomes exactly -1.0 and 32767 just under 1.0.
constexpr float kScale = 1.0f / 32768.0f;

std::int16_t ToSample(float value) {
  // The clamp keeps a loud sum of several voices from wrapping around; 1.3 gives 32767, and -0.5
  // gives -16383.5, which lrintf rounds to -16384 under the default rounding.
  const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  return static_cast<std::int16_t>(std::lrintf(scaled));
}

}  // namespace

int RateConverter::MixInto(const std::int16_t* samples, std::int64_t source_frames,
                           const PcmFormat& format, float gain, float* out, int frames) {
  // An unsupported format writes nothing, and Render then takes the voice as finished and frees
  // it.
  if (format.rate <= 0 || format.channels < 1 || format.channels > 2) return 0;
  // At a 44100 device rate, a 22050 Hz source gives 2^31, half a source frame per device frame, so
  // each source frame feeds two output frames.
  const std::uint64_t step = (static_cast<std::uint64_t>(format.rate) << 32) / kDeviceRate;
  const int channels = format.channels;
  int written = 0;
  while (written < frames) {
    const std::int64_t index = static_cast<std::int64_t>(position_ >> 32);
    // Past the last source frame the loop stops early; the short count tells the caller the source
    // ran out.
    if (index >= source_frames) break;
    const float fraction = static_cast<float>(position_ & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
    // The last frame interpolates with itself, so the read never goes past the buffer.
    const std::int64_t next = std::min(index + 1, source_frames - 1);
    const std::int16_t* a = samples + index * channels;
    const std::int16_t* b = samples + next * channels;
    const float left = a[0] + (b[0] - a[0]) * fraction;
    // A mono source goes to both sides.
    const float right = channels == 2 ? a[1] + (b[1] - a[1]) * fraction : left;
    // Adds rather than assigns, so the caller must zero `out` first.
    out[2 * written] += left * kScale * gain;
    out[2 * written + 1] += right * kScale * gain;
    ++written;
    // The fraction stays in the position, so the next call, after Rebase, continues between the
    // same two frames.
    position_ += step;
  }
  return written;
}

Mixer::Mixer() : chunk_(2 * kChunkFrames) {}

void Mixer::Render(std::int16_t* out, int frames) {
  std::lock_guard lock(mutex_);
  float* chunk = chunk_.data();
  while (frames > 0) {
    const int n = std::min(frames, kChunkFrames);
    // Zeroed before each chunk because MixInto and the sources only add.
    std::fill_n(chunk, 2 * n, 0.0f);
    for (Voice& voice : voices_) {
      if (!voice.clip) continue;
      const Clip& clip = *voice.clip;
      const int written = voice.converter.MixInto(clip.samples.data(), clip.frames(), clip.format,
                                                  1.0f, chunk, n);
      // A short count means the clip has ended; releasing it frees the voice, and PlayClip then
      // counts the voice as free.
      if (written < n) voice.clip.reset();
    }
    // Sources run under the lock, which is why a StreamSource must not call back into the mixer.
    for (StreamSource* source : sources_) source->MixInto(chunk, n);
    for (int i = 0; i < 2 * n; ++i) out[i] = ToSample(chunk[i]);
    out += 2 * n;
    frames -= n;
  }
}

void Mixer::PlayClip(std::shared_ptr<const Clip> clip) {
  // An empty clip is ignored and never takes a voice.
  if (!clip || clip->frames() == 0) return;
  std::lock_guard lock(mutex_);
  Voice* target = nullptr;
  for (Voice& voice : voices_) {
    // The same clip pointer already playing is restarted in place instead of taking a second
    // voice.
    if (voice.clip == clip) target = &voice;
  }
  if (!target) {
    // Free voices rank as 0 and busy ones by their start stamp, which begins at 1, so a free voice
    // is always chosen before a busy one; ties go to the first voice.
    target = &*std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
      // A free voice first, then the one that started longest ago.
      const std::uint64_t age_a = a.clip ? a.started : 0;
      const std::uint64_t age_b = b.clip ? b.started : 0;
      return age_a < age_b;
    });
  }
  target->clip = std::move(clip);
  // Reset so a restarted clip plays from its first frame.
  target->converter.Reset();
  target->started = next_start_++;
}

void Mixer::StopClips() {
  std::lock_guard lock(mutex_);
  for (Voice& voice : voices_) voice.clip.reset();
}

int Mixer::playing_clips() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(
      std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.clip != nullptr; }));
}

void Mixer::AddSource(StreamSource* source) {
  std::lock_guard lock(mutex_);
  // A duplicate is ignored so a source is never mixed twice per chunk.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(source);
}

void Mixer::RemoveSource(StreamSource* source) {
  std::lock_guard lock(mutex_);
  // Removing a source that is absent does nothing; once this returns, Render cannot call the
  // source again.
  sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

}  // namespace mizuto::audio
