/*
 * Reads each WAV once and keeps its clip by path, a null entry when unreadable, so later plays
 * reuse the entry.
 */
#include "audio/sound_effects.h"

#include "audio/wav_reader.h"

namespace mizuto::audio {

bool SoundEffects::Play(const std::filesystem::path& wav, std::string* error) {
  auto found = clips_.find(wav);
  if (found == clips_.end()) {
    std::string reason;
    std::optional<Clip> clip = LoadWavFile(wav, &reason);
    std::shared_ptr<const Clip> kept;
    if (clip) kept = std::make_shared<const Clip>(std::move(*clip));
    found = clips_.emplace(wav, std::move(kept)).first;
    // Only the first failed read reports a reason; later calls for that path just return false.
    if (!found->second && error) *error = reason;
  }
  if (!found->second) return false;
  if (mixer_) mixer_->PlayClip(found->second);
  return true;
}

}  // namespace mizuto::audio
