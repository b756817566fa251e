// Everything that sounds, in one place for the form: the mixer behind the device, the sound
// effects, the MOD library and player, and the music players.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "audio/mixer.h"
#include "audio/music_players.h"
#include "audio/sound_effects.h"

namespace mizuto::audio {

class ModLibrary;
class TSXMod;

class SoundSystem {
 public:
  // `wake` is called from the audio thread when the main thread has streaming work.
  explicit SoundSystem(std::function<void()> wake);
  ~SoundSystem();

  Mixer& mixer() { return mixer_; }

  // After the device was opened (or not): the MOD player exists when MOD playback is wanted,
  // the device is there and the library loads; the music players follow.
  void Start(bool device_open, bool mod_wanted, const std::filesystem::path& mod_library,
             const std::filesystem::path& sound_font);
  // Stops every player; the device must be closed afterwards, before this object goes.
  void StopAll();

  bool device_open() const { return device_open_; }
  bool mod_enabled() const { return mod_ != nullptr; }
  SoundEffects& effects() { return effects_; }
  MusicPlayers& music() { return *music_; }
  bool started() const { return music_ != nullptr; }

 private:
  std::function<void()> wake_;
  Mixer mixer_;
  bool device_open_ = false;
  SoundEffects effects_{nullptr};
  std::unique_ptr<ModLibrary> mod_library_;
  std::unique_ptr<TSXMod> mod_;
  std::unique_ptr<MusicPlayers> music_;
};

}  // namespace mizuto::audio
