/*
 * Owns the mixer and builds the players on it in Start: sound effects, then the MOD player only
 * with an open device and a loaded library, then the music players, which get the MOD player or
 * null.
 */
#include "audio/sound_system.h"

#include "audio/mod_library.h"
#include "audio/sx_mod.h"

namespace mizuto::audio {

SoundSystem::SoundSystem(std::function<void()> wake) : wake_(std::move(wake)) {}

SoundSystem::~SoundSystem() {
  StopAll();
}

void SoundSystem::Start(bool device_open, bool mod_wanted,
                        const std::filesystem::path& mod_library,
                        const std::filesystem::path& sound_font) {
  device_open_ = device_open;
  // Without a device, effects and music players are built with a null mixer.
  Mixer* mixer = device_open ? &mixer_ : nullptr;
  effects_ = SoundEffects(mixer);
  if (mod_wanted && device_open) {
    mod_library_ = std::make_unique<ModLibrary>(mod_library);
    if (mod_library_->loaded()) {
      mod_ = std::make_unique<TSXMod>(mixer_, *mod_library_);
      mod_->SetOptions(122);
    }
  }
  music_ = std::make_unique<MusicPlayers>(mixer, wake_, mod_.get(), sound_font);
}

// The MOD player goes before the library it holds a reference to.
void SoundSystem::StopAll() {
  if (music_) music_->Stop();
  music_.reset();
  if (mod_) mod_->Close();
  mod_.reset();
  mod_library_.reset();
  mixer_.StopClips();
}

}  // namespace mizuto::audio
