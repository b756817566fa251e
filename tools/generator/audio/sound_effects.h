// The game's sound sets, synthesized: soft chimes ("Mizuto") and wooden scratches ("Scratches").
#pragma once

#include <string>
#include <vector>

namespace mizuto::generator::audio {

struct SoundEffect {
  std::string name;            // "select", "noway", "done", "nomoves", "menu" or "button"
  std::vector<float> samples;  // mono, kSoundRate frames per second
};

constexpr int kSoundRate = 44100;

struct SoundSet {
  std::string folder;  // sub-folder of "Sounds/"
  std::vector<SoundEffect> effects;
};

SoundSet MakeChimeSet();
SoundSet MakeScratchSet();
std::vector<SoundSet> MakeSoundSets();

}  // namespace mizuto::generator::audio
