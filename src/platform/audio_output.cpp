#include "platform/audio_output.h"

#include <SDL.h>

namespace mizuto::platform {

AudioOutput::~AudioOutput() {
  Close();
}

bool AudioOutput::Open(Render render) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  subsystem_ = true;
  render_ = std::move(render);
  SDL_AudioSpec wanted{};
  wanted.freq = 44100;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = 2048;  // about 46 ms: short enough for effects, long enough never to starve
  wanted.callback = &AudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    error_ = SDL_GetError();
    Close();
    return false;
  }
  error_.clear();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::Close() {
  if (device_ != 0) {
    // Waits for a callback in progress, so render_ is not in use afterwards.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

void AudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
  auto* output = static_cast<AudioOutput*>(self);
  output->render_(reinterpret_cast<std::int16_t*>(stream), length / 4);
}

}  // namespace mizuto::platform
