// Sound effects: WAV files read once and kept, played through the mixer.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "audio/mixer.h"

namespace mizuto::audio {

class SoundEffects {
 public:
  explicit SoundEffects(Mixer* mixer) : mixer_(mixer) {}
  // Plays the file; false with `error` when it cannot be read (it is not tried again).
  bool Play(const std::filesystem::path& wav, std::string* error);

 private:
  Mixer* mixer_;
  std::map<std::filesystem::path, std::shared_ptr<const Clip>> clips_;  // null: unreadable
};

}  // namespace mizuto::audio
