// Performs a score with our instruments into stereo PCM: panning, levels, reverb and mastering.
#pragma once

#include <vector>

#include "music_score.h"

namespace mizuto::generator::audio {

struct StereoPcm {
  int rate = 44100;
  std::vector<float> left, right;
  double Seconds() const { return static_cast<double>(left.size()) / rate; }
};

StereoPcm RenderScore(const Score& score, int rate = 44100);

}  // namespace mizuto::generator::audio
