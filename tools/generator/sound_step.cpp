// The "sounds" step: our two synthesized sound sets as WAV files in "Sounds/<set>/".
#include "generator/sound_step.h"

#include "generator/audio/sound_effects.h"
#include "generator/audio/wav_file.h"

namespace mizuto::generator {

void GenerateSounds(const GeneratorContext& context) {
  for (const audio::SoundSet& set : audio::MakeSoundSets()) {
    for (const audio::SoundEffect& effect : set.effects) {
      WriteOutputFile(context,
                      std::filesystem::path("Sounds") / set.folder / (effect.name + ".wav"),
                      audio::EncodeWav(effect.samples, 1, audio::kSoundRate));
    }
  }
}

}  // namespace mizuto::generator
