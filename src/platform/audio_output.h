// The sound device: SDL's default output at 44.1 kHz, stereo, 16-bit, pulling its samples from
// a render callback on SDL's audio thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace mizuto::platform {

class AudioOutput {
 public:
  using Render = std::function<void(std::int16_t* out, int frames)>;

  AudioOutput() = default;
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens and starts the device. False, with error(), when the machine has no sound device or
  // the driver fails; the program then plays nothing.
  bool Open(Render render);
  void Close();
  bool open() const { return device_ != 0; }
  const std::string& error() const { return error_; }

 private:
  static void Callback(void* self, std::uint8_t* stream, int length);

  std::uint32_t device_ = 0;
  bool subsystem_ = false;
  Render render_;
  std::string error_;
};

}  // namespace mizuto::platform
