/*
 * Plays a decoded stream through a fixed set of buffers in the mixer. On the main thread
 * QueueBuffer fills a free buffer from OnData and appends its index to the device queue. The audio
 * thread's MixInto converts queued buffers, records each finished index and calls wake_.
 * ProcessCompletions returns those to the free list and refills them, calling OnPlayingDone once
 * OnData gives nothing and the last busy buffer has played. device_mutex_ guards what both threads
 * touch; SetFormat, Open and Play come in that order.
 */
#include "audio/wave_out.h"

#include <algorithm>
#include <cstdio>

namespace mizuto::audio {
namespace {

std::string FormatText(const PcmFormat& format) {
  char text[160];
  std::snprintf(text, sizeof text, "Wave format not supported (%s; %.1f KHz; %d bits (%d kb/s)",
                format.channels == 2 ? "Stereo" : "Mono", format.rate / 1000.0, format.bits,
                format.bytes_per_second());
  return text;
}

bool Supported(const PcmFormat& format) {
  // Accepts only 16-bit PCM, mono or stereo, 1,000 to 384,000 Hz.
  return format.bits == 16 && (format.channels == 1 || format.channels == 2) &&
         format.rate >= 1000 && format.rate <= 384000;
}

}  // namespace

TWaveOut::TWaveOut(Mixer* mixer, std::function<void()> wake)
    : mixer_(mixer), wake_(std::move(wake)) {
  free_.reserve(kBufferCount);
  busy_.reserve(kBufferCount);
  for (int i = 0; i < kBufferCount; ++i) {
    buffers_[static_cast<std::size_t>(i)].data.resize(kBufferSize);
    free_.push_back(i);
  }
  SetFormat(true, kDeviceRate, 16);
}

TWaveOut::~TWaveOut() {
  Close();
}

void TWaveOut::SetFormat(bool stereo, int samples_per_second, int bits_per_sample) {
  const PcmFormat wanted{stereo ? 2 : 1, samples_per_second, bits_per_sample};
  // The same format is a no-op, even while playing.
  if (wanted == format_) return;
  if (playing_) throw EWaveOut("Cannot change waveOut device parameters while playing");
  const bool reopen = open_;
  // An open output closes and opens again with the new format.
  if (reopen) Close();
  if (!Supported(wanted)) {
    throw EWaveOut(FormatText(wanted) + " - waveOutOpen: " + "the sound device takes 16-bit PCM");
  }
  {
    std::lock_guard lock(device_mutex_);  // the audio thread reads the format while it plays
    format_ = wanted;
  }
  if (reopen) Open();
}

void TWaveOut::Open() {
  if (open_) throw EWaveOut("WaveOut device already opened");
  // No mixer means no sound device.
  if (mixer_ == nullptr) throw EWaveOut("Unable to open wave device - waveOutOpen: no sound device");
  {
    std::lock_guard lock(device_mutex_);
    // A fresh queue and converter, so nothing from an earlier opening plays.
    device_ = DeviceQueue{};
    converter_.Reset();
    device_paused_ = false;
  }
  mixer_->AddSource(this);
  open_ = true;
}

void TWaveOut::Close() {
  if (!open_) return;
  // The device forgets what it holds, as a reset does; the completions it would have posted
  // belong to a closed device and are dropped.
  mixer_->RemoveSource(this);
  {
    std::lock_guard lock(device_mutex_);
    device_ = DeviceQueue{};
  }
  // Buffers still queued go back to the free list without a completion.
  for (int index : busy_) free_.push_back(index);
  busy_.clear();
  open_ = false;
  playing_ = false;
  paused_ = false;
}

void TWaveOut::Play() {
  if (!OnData || !open_) return;
  buffers_sent_ = 0;
  playing_ = true;
  // Fills every free buffer, stopping early when OnData gives nothing.
  while (!free_.empty() && QueueBuffer()) {
  }
}

// A piece whose last buffers are queued already is still heard: it pauses as well.
void TWaveOut::Pause() {
  if (!playing_ && busy_.empty()) return;
  std::lock_guard lock(device_mutex_);
  device_paused_ = true;
  paused_ = true;
}

void TWaveOut::Resume() {
  if (!paused_) return;
  std::lock_guard lock(device_mutex_);
  device_paused_ = false;
  paused_ = false;
}

bool TWaveOut::QueueBuffer() {
  if (free_.empty() || !open_) return false;
  const int index = free_.front();
  Buffer& buffer = buffers_[static_cast<std::size_t>(index)];
  std::size_t length = OnData ? OnData(buffer.data.data(), kBufferSize) : 0;
  // Whole frames only: with 4-byte frames 1,023 bytes become 1,020, and 3 bytes become 0, which
  // counts as the end.
  length -= length % static_cast<std::size_t>(format_.block_align());
  if (length == 0) {
    playing_ = false;
    // Nothing more will come: when nothing is left to play out, the end is now.
    if (busy_.empty() && OnPlayingDone) OnPlayingDone();
    return false;
  }
  buffer.length = length;
  free_.erase(free_.begin());
  busy_.push_back(index);
  {
    std::lock_guard lock(device_mutex_);
    // The device queue is a ring: the new index goes count slots after first.
    device_.order[static_cast<std::size_t>((device_.first + device_.count) % kBufferCount)] = index;
    ++device_.count;
  }
  ++buffers_sent_;
  if (OnBufferDone) OnBufferDone();
  return true;
}

void TWaveOut::ProcessCompletions() {
  std::array<int, kBufferCount> done{};
  int done_count = 0;
  {
    std::lock_guard lock(device_mutex_);
    // The done list is copied and cleared under the lock and handled outside it, so the callbacks
    // run without the audio thread's lock.
    done = device_.done;
    done_count = device_.done_count;
    device_.done_count = 0;
  }
  for (int i = 0; i < done_count && open_; ++i) {
    const auto found = std::find(busy_.begin(), busy_.end(), done[static_cast<std::size_t>(i)]);
    // An index not held as busy, such as one from before a Close, is ignored.
    if (found == busy_.end()) continue;
    busy_.erase(found);
    free_.push_back(done[static_cast<std::size_t>(i)]);
    if (OnBufferDone) OnBufferDone();
    // Each finished buffer is refilled at once while the stream still has data.
    if (playing_) {
      QueueBuffer();
    } else if (busy_.empty() && OnPlayingDone) {
      OnPlayingDone();
      return;  // the callback may have closed or restarted this output
    }
  }
}

void TWaveOut::MixInto(float* out, int frames) {
  bool finished_one = false;
  {
    std::lock_guard lock(device_mutex_);
    if (device_paused_) return;
    const std::int64_t block = format_.block_align();
    while (frames > 0 && device_.count > 0) {
      const int index = device_.order[static_cast<std::size_t>(device_.first)];
      const Buffer& buffer = buffers_[static_cast<std::size_t>(index)];
      const std::int64_t source_frames = static_cast<std::int64_t>(buffer.length) / block;
      const int written = converter_.MixInto(
          reinterpret_cast<const std::int16_t*>(buffer.data.data()), source_frames, format_, 1.0f,
          out, frames);
      out += 2 * written;
      frames -= written;
      // The converter has not reached this buffer's end, so the buffer stays first for the next
      // call.
      if (converter_.source_frame() < source_frames) break;
      // The converter's position is rebased by the buffer's frame count before moving to the next
      // buffer.
      converter_.Rebase(source_frames);
      device_.first = (device_.first + 1) % kBufferCount;
      --device_.count;
      device_.done[static_cast<std::size_t>(device_.done_count++)] = index;
      finished_one = true;
    }
  }
  // Called outside the lock, once per call however many buffers finished.
  if (finished_one && wake_) wake_();
}

}  // namespace mizuto::audio
