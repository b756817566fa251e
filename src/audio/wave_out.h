// TWaveOut: a ring of four 64 KB buffers streamed to the sound device. The main thread fills a
// free buffer through OnData and hands it to the device; the audio thread plays it and posts its
// completion, and the main thread (ProcessCompletions) recycles it and fills the next one. So
// buffers, queues and the decoder behind OnData are touched on the main thread alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/mixer.h"
#include "audio/pcm.h"

namespace mizuto::audio {

// A failing wave-output operation, with the text the player is shown.
class EWaveOut : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TWaveOut final : public StreamSource {
 public:
  static constexpr int kBufferCount = 4;
  static constexpr std::size_t kBufferSize = 65536;

  using DataCallback = std::function<std::size_t(std::uint8_t* buffer, std::size_t size)>;

  // `mixer` is the sound device (null when the machine has none: Open then fails); `wake` tells
  // the main thread that a buffer has played out.
  TWaveOut(Mixer* mixer, std::function<void()> wake);
  ~TWaveOut() override;
  TWaveOut(const TWaveOut&) = delete;
  TWaveOut& operator=(const TWaveOut&) = delete;

  void SetFormat(bool stereo, int samples_per_second, int bits_per_sample);
  void Open();
  void Close();
  void Play();
  void Pause();
  void Resume();
  bool QueueBuffer();
  // The completions the audio thread posted: recycle each buffer, refill while playing, and
  // report the end once the last one has played out.
  void ProcessCompletions();

  const PcmFormat& format() const { return format_; }
  bool is_open() const { return open_; }
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  int buffers_sent() const { return buffers_sent_; }
  int busy_count() const { return static_cast<int>(busy_.size()); }
  int free_count() const { return static_cast<int>(free_.size()); }

  DataCallback OnData;
  std::function<void()> OnBufferDone;
  std::function<void()> OnPlayingDone;

  void MixInto(float* out, int frames) override;

 private:
  struct Buffer {
    std::vector<std::uint8_t> data;
    std::size_t length = 0;
  };
  // What the device holds: buffers written and not yet played out, in order.
  struct DeviceQueue {
    std::array<int, kBufferCount> order{};
    int first = 0;
    int count = 0;
    std::array<int, kBufferCount> done{};  // played out, waiting for the main thread
    int done_count = 0;
  };

  std::array<Buffer, kBufferCount> buffers_;
  std::vector<int> free_;  // first in, first out
  std::vector<int> busy_;
  PcmFormat format_;
  Mixer* mixer_;
  std::function<void()> wake_;
  bool open_ = false;
  bool playing_ = false;
  bool paused_ = false;
  int buffers_sent_ = 0;

  std::mutex device_mutex_;  // guards device_, converter_, device_paused_
  DeviceQueue device_;
  RateConverter converter_;
  bool device_paused_ = false;
};

}  // namespace mizuto::audio
